// What the stub tests stand on: a connection open to the session peer, whose method table the
// test fills; proxies whose only stub is the one under test; and proxies of the kinds the
// stubs take as arguments, each on a handle of its own.
//
// A case is the conversation of one slot: the call, the request's parameters the peer saw, the
// reply's parameters it sent (after its code 79), and the result as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ostrana/Client.h"
#include "platform/core/Noncopyable.h"
#include "platform/fields/I_Buffered_Field.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/sets/I_Set.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Gen_Database.h"
#include "schema/OC_Gen_Storage.h"
#include "schema/OC_Gen_Table.h"
#include "schema/OC_IndexStyle.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"
#include "tests/support/null_type.h"
#include "tests/support/raised.h"
#include "tests/support/peer_session.h"

namespace zel::test {

using peer::Bytes;

class TableProbe final : public OC_Gen_Table, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(TableProbe)

 private:
  ~TableProbe() override = default;
};

class DatabaseProbe final : public OC_Gen_Database, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(DatabaseProbe)

 private:
  ~DatabaseProbe() override = default;
};

class StorageProbe final : public OC_Gen_Storage, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(StorageProbe)

 private:
  ~StorageProbe() override = default;
};

// A type proxy, likewise only an argument.
class TypeProbe final : public NullTypeSlots, public OC_Connectable_Imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(TypeProbe)

 private:
  ~TypeProbe() override = default;
};

// The result of a call, as the cases write it.
std::string Text(bool inValue);
std::string Text(const String& inValue);
std::string Text(const smart_ptr<I_Set>& inSet);  // "null", or "rows" and the record numbers
template <class Number>
std::string Text(Number inValue) {
  return std::to_string(inValue);
}

template <class Interface>
struct SlotCase {
  const char* name;
  std::function<std::string(Interface&)> call;
  uint32_t method;
  Bytes request;  // the parameters after the header
  Bytes reply;    // the parameters after the reply code 79
  std::string result;
};

class StubTest : public PeerSessionTest {
 protected:
  static constexpr uint64_t kTable = 0x51;
  static constexpr uint64_t kDatabase = 0x61;
  static constexpr uint64_t kStorage = 0x41;
  static constexpr uint64_t kStyle = 0x31;
  // The proxies that travel as arguments.
  static constexpr uint64_t kOtherTable = 0x52;
  static constexpr uint64_t kOtherDatabase = 0x62;
  static constexpr uint64_t kField = 0x71;
  static constexpr uint64_t kKeyValue = 0x72;
  static constexpr uint64_t kLink = 0x73;
  static constexpr uint64_t kType = 0x74;
  static constexpr uint64_t kOtherStyle = 0x32;

  void TearDown() override {
    mFields.clear();
    PeerSessionTest::TearDown();
  }

  smart_ptr<I_Table> Table(uint64_t inHandle = kTable);
  smart_ptr<I_Database> Database(uint64_t inHandle = kDatabase);
  smart_ptr<I_Storage> Storage();
  smart_ptr<I_Field> Field();
  smart_ptr<I_KeyValue> KeyValue();
  smart_ptr<I_Link> Link();
  smart_ptr<I_Type> Type();

  // The peer answers the method on the handle with the reply's parameters.
  void Answer(uint64_t inHandle, uint32_t inMethod, const Bytes& inReply);

  // Runs each case against the object on the handle: one request with the case's method and
  // parameters to that handle, and the result the case expects.
  template <class Interface>
  void RunCases(const smart_ptr<Interface>& inObject, uint64_t inHandle,
                const std::vector<SlotCase<Interface>>& inCases) {
    for (const SlotCase<Interface>& c : inCases) {
      SCOPED_TRACE(c.name);
      Answer(inHandle, c.method, c.reply);
      const size_t before = Requests().size();
      EXPECT_EQ(c.call(*inObject), c.result);
      const std::vector<peer::Request> requests = Requests();
      ASSERT_EQ(requests.size(), before + 1);
      EXPECT_EQ(requests.back().command, c.method);
      EXPECT_EQ(requests.back().target, inHandle);
      EXPECT_EQ(requests.back().params, c.request);
    }
  }

  std::vector<smart_ptr<I_Buffered_Field>> mFields;
};

}  // namespace zel::test
