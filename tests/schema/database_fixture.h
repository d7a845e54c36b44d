// What the database tests stand on: the table fixture's peer and connection, the peer's answer
// to the creation of a database on the session (system method 6, whose reply names the new
// database in its header), and a database class built with the creating constructor.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/records/ForeignPlugin.h"
#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Database.h"
#include "tests/schema/table_fixture.h"

namespace zel::test {

// A database made with the constructor that creates it on the server, as the SQL database
// builds its database part; registered with the database manager by NewDatabase.
class CreatedDatabase final : public OC_Database_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  explicit CreatedDatabase(smart_ptr<I_Connection> inConnection)
      : OC_Database_imp(std::move(inConnection)) {}
  ZEL_PROXY_IDENTITY(CreatedDatabase)

 private:
  ~CreatedDatabase() override = default;
};

// How the peer answers system method 6: the handle in the reply's header, or the server's
// error. Every creation request is kept.
struct CreationAnswer {
  std::mutex lock;
  uint64_t handle = 0x61;
  uint32_t errorCode = 0;  // not 0: refused with this code
  std::string errorMessage;
  std::vector<peer::Request> requests;
};

class DatabaseTest : public TableTest {
 protected:
  static constexpr uint64_t kConnectionId = 0x1234;  // the session peer's
  static constexpr uint64_t kDatabase = 0x61;
  static constexpr uint32_t kCreateDatabase = 6;
  static constexpr uint32_t kFieldOrder = 21;

  // The table fixture's start, with system method 6 answered from mCreation.
  void Start(uint16_t inLevel = 0x378);

  // A database created on the server and registered with the manager, as the application
  // holds it.
  smart_ptr<CreatedDatabase> NewDatabase();
  // A table of the fixture's two Longs on the handle, made through its maker.
  smart_ptr<I_Table> NewTable(uint64_t inHandle);
  // The proxy's remote handle, "null" for none.
  template <class Interface>
  static std::string HandleOf(const smart_ptr<Interface>& inObject) {
    if (!inObject) return "null";
    auto* part =
        static_cast<I_Connectable*>(inObject->QueryInterface(I_Connectable::kInterfaceId));
    return part ? std::to_string(part->get_RemoteID()) : "foreign";
  }

  std::shared_ptr<CreationAnswer> mCreation = std::make_shared<CreationAnswer>();
};

}  // namespace zel::test
