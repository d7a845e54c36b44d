// The SQL database's readers of select and query replies: the cursor flag, the owning database
// from header level 870 (found in the registry or not), client-side cursors through the cursor
// maker, server-side handles found in the registry, the value kind or bits by the connection's
// server version, the date/time format, the extras and the last record id. No server: the
// reply is an in-memory packet over a connection that answers its server version and registry.
//
// Input: u8 reader (even: select reply, odd: query reply), u8 header level (by its value modulo
// 8: 849, 850, 864, 865, 866, 870, 873, 888), u8 server version (modulo 3: 866, 867, 888),
// u8 cursor location (even: 1, client-side; odd: 2, server-side), then the reply's parameters.
// The registry holds the database asked under handle 1, a second SQL database under 3 and a
// client-side cursor under 2.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - Reading either gives a result or raises a library error.
// - A reply that raises leaves the database's date/time format as it was, and once its
//   partial results are gone neither database lists a cursor.
// - A new cursor the reader gave enters exactly one database's list, or none for an owner
//   handle that names no SQL database; the registered cursor enters none.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/ProxyMakers.h"
#include "schema/OC_Gen_Database.h"
#include "sql/CursorMaker.h"
#include "sql/SqlReaders.h"
#include "tests/support/fake_connection.h"
#include "tests/support/packet_pair.h"

namespace zel::fuzz {
namespace {

class FuzzDatabase final : public OC_Gen_Database, public osql::SqlResultOwner {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(FuzzDatabase)

  I_Database* OwnerDatabasePart() noexcept override { return this; }
  void AddCursor(osql::I_Cursor* inCursor) noexcept override { mCursors.push_back(inCursor); }
  void RemoveCursor(osql::I_Cursor* inCursor) noexcept override { std::erase(mCursors, inCursor); }
  DTFormat ReadDateTimeFormat() override { return mFormat; }
  void WriteDateTimeFormat(const DTFormat& inFormat) override { mFormat = inFormat; }

  std::vector<osql::I_Cursor*> mCursors;
  DTFormat mFormat;
};

const INTERFACE_ITEM FuzzDatabase::sInterfaces[] = {
    InterfaceEntry<FuzzDatabase, OC_Gen_Database, I_Connectable>(),
    InterfaceEntry<FuzzDatabase, OC_Gen_Database, I_Database>(),
    kInterfaceEnd,
};

smart_ptr<FuzzDatabase> Registered(ProxyRegistry& ioRegistry, uint64_t inHandle) {
  smart_ptr<FuzzDatabase> database(new FuzzDatabase);
  RegisteredPartOf(*database).put_RemoteID(inHandle);
  database->Registration().Enter(&ioRegistry, RegisteredPartOf(*database));
  return database;
}

// A client-side cursor of no fields and no records under the handle.
smart_ptr<osql::I_Cursor> RegisteredCursor(const smart_ptr<test::FakeConnection>& inConnection,
                                           uint64_t inHandle) {
  test::ReplyOf empty(test::Join({test::Be16(0), test::Be32(0)}), 0x35F);
  return osql::MakeCursorProxy(inHandle, smart_ptr<I_Connection>(inConnection.get()), nullptr, 1,
                               1, empty.get());
}

void Run(const std::vector<uint8_t>& inParams, bool inQuery, uint16_t inLevel, uint16_t inServer,
         uint16_t inLocation) {
  ProxyRegistry registry;
  registry.AddRef();
  smart_ptr<test::FakeConnection> connection(new test::FakeConnection);
  connection->mServerVersion = inServer;
  connection->mRegistry = &registry;
  {
    smart_ptr<FuzzDatabase> asked = Registered(registry, 1);
    smart_ptr<FuzzDatabase> other = Registered(registry, 3);
    smart_ptr<osql::I_Cursor> live = RegisteredCursor(connection, 2);
    const DTFormat before = asked->mFormat;
    const osql::SqlReadContext context{smart_ptr<I_Connection>(connection.get()), asked.get(),
                                       inLocation, 1};
    test::ReplyOf reply(inParams, inLevel);
    smart_ptr<osql::I_Cursor> cursor;
    smart_ptr<osql::QueryResult> result;
    const bool read = Survives([&] {
      if (inQuery) {
        result = osql::ReadQueryResult(*reply.get(), context);
        cursor = result->get_AsCursor();
      } else {
        cursor = osql::ReadCursor(*reply.get(), context);
      }
    });
    if (!read) {
      Check(asked->mFormat == before, "a reply that raises changes no format");
      Check(asked->mCursors.empty() && other->mCursors.empty(),
            "a reply that raises leaves no cursor in a list");
    } else if (cursor) {
      const size_t entries = static_cast<size_t>(std::count(asked->mCursors.begin(), asked->mCursors.end(), cursor.get()) +
                                                 std::count(other->mCursors.begin(), other->mCursors.end(), cursor.get()));
      Check(cursor == live ? entries == 0 : entries <= 1, "a cursor is in one list at most");
      Check(asked->mCursors.size() + other->mCursors.size() == entries,
            "no list holds another cursor");
      cursor->get_RecordCount();
    }
    cursor.reset();
    result.reset();
    Check(asked->mCursors.empty() && other->mCursors.empty(), "a cursor that goes leaves its list");
    asked->Registration().Leave();
    other->Registration().Leave();
  }
  connection->mRegistry = nullptr;
}

}  // namespace
}  // namespace zel::fuzz

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  static constexpr uint16_t kLevels[] = {0x351, 0x352, 0x360, 0x361, 0x362, 0x366, 0x369, 0x378};
  static constexpr uint16_t kServers[] = {0x362, 0x363, 0x378};
  fuzz::Input input(inData, inSize);
  const bool query = (input.U8() & 1) != 0;
  const uint16_t level = kLevels[input.U8() % 8];
  const uint16_t server = kServers[input.U8() % 3];
  const uint16_t location = (input.U8() & 1) != 0 ? 2 : 1;
  const std::span<const uint8_t> rest = input.Rest();
  fuzz::Run(std::vector<uint8_t>(rest.begin(), rest.end()), query, level, server, location);
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
