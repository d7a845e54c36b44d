// The encryptable part of a table: one remote call per slot to the table's handle, keys as
// byte buffers (a null key as size 0), another object's part as its handle.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/containers/ArrayOfSimples.h"
#include "runtime/errors/Errors.h"
#include "tests/schema/table_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

// Handle of the table whose part is passed as an argument. It travels as four bytes, high byte
// first: 00 00 00 52.
constexpr uint64_t kOther = 0x52;

// An empty list gives an empty buffer, which is not the same argument as a null key.
smart_ptr<ByteBuffer> Key(std::initializer_list<uint8_t> inBytes) {
  smart_ptr<ByteBuffer> key(new ByteBuffer());
  for (uint8_t byte : inBytes) key->Append(byte);
  return key;
}

// Two table proxies share one connection. Calls go to the first one's encryptable part, and the
// second is there to be passed as the other object.
class Encryptable : public TableTest {
 protected:
  void SetUp() override {
    Start();
    for (uint64_t handle : {kTable, kOther}) {
      // The handle times 0x10 keeps the system fields of the two tables apart: 0x52 gives 0x621
      // and 0x622. These answers are registered before the proxies are made, so a request sent
      // while one is being built finds its reply.
      ServeFieldList(handle, SystemFields(0x101 + handle * 0x10, 0x102 + handle * 0x10), 0);
      ServeRows(handle, {});
    }
    mTableProxy = MakeTableProxy(kTable, mConnection);
    mOther = MakeTableProxy(kOther, mConnection);
  }
  // QueryInterface gives an untyped pointer, so the cast must name the same interface as the id.
  // The reference returned holds no count, so the table must outlive its use.
  I_Encryptable& Part(const smart_ptr<I_Table>& inTable) {
    return *static_cast<I_Encryptable*>(inTable->QueryInterface(I_Encryptable::kInterfaceId));
  }
  smart_ptr<I_Table> mTableProxy;
  smart_ptr<I_Table> mOther;
};

struct Case {
  const char* name;
  // Takes the part under test and the other table's part, which Method18 and Method19 alone use.
  // The result becomes text, so flags and numbers compare in one field; a slot without a result
  // gives the empty string.
  std::function<std::string(I_Encryptable&, I_Encryptable*)> call;
  uint32_t method;
  // The exact parameter bytes the call must send, empty for a slot without arguments.
  Bytes request;
  // The parameter bytes the peer answers with. Numbers come high byte first, so 00 00 01 00 reads
  // as 256.
  Bytes reply;
  std::string result;
};

TEST_F(Encryptable, EachSlotIsOneCallToTheTablesHandle) {
  using E = OC_Gen_Encryptable;
  // Where a slot takes two keys, their sizes or bytes differ, so a swap would change the request:
  // Key({1}) and Key({2, 3}) go out as 0 0 0 1, 1, then 0 0 0 2, 2 3.
  const std::vector<Case> kCases = {
      {"4", [](I_Encryptable& e, I_Encryptable*) { return std::to_string(e.get_Property4()); }, E::kGetProperty4, {}, {0x01}, "1"},
      {"5", [](I_Encryptable& e, I_Encryptable*) { return std::to_string(e.get_Property5()); }, E::kGetProperty5, {}, {0x00}, "0"},
      {"6 key", [](I_Encryptable& e, I_Encryptable*) { e.Method6(Key({0xAA, 0xBB})); return std::string(); },
       E::kMethod6, {0x00, 0x00, 0x00, 0x02, 0xAA, 0xBB}, {}, ""},  // u32 size, the bytes
      {"6 null key", [](I_Encryptable& e, I_Encryptable*) { e.Method6(nullptr); return std::string(); },
       E::kMethod6, {0x00, 0x00, 0x00, 0x00}, {}, ""},  // size 0, no bytes
      {"7", [](I_Encryptable& e, I_Encryptable*) { return std::to_string(e.Method7()); }, E::kMethod7, {}, {0x01}, "1"},
      {"8", [](I_Encryptable& e, I_Encryptable*) { return std::to_string(e.Method8()); }, E::kMethod8, {}, {0x01}, "1"},
      {"9", [](I_Encryptable& e, I_Encryptable*) { e.Method9(Key({1})); return std::string(); }, E::kMethod9, {0, 0, 0, 1, 1}, {}, ""},
      {"10", [](I_Encryptable& e, I_Encryptable*) { e.Method10(Key({2})); return std::string(); }, E::kMethod10, {0, 0, 0, 1, 2}, {}, ""},
      {"11 first then second", [](I_Encryptable& e, I_Encryptable*) { e.Method11(Key({1}), Key({2, 3})); return std::string(); },
       E::kMethod11, {0, 0, 0, 1, 1, 0, 0, 0, 2, 2, 3}, {}, ""},
      {"12", [](I_Encryptable& e, I_Encryptable*) { e.Method12(Key({4})); return std::string(); }, E::kMethod12, {0, 0, 0, 1, 4}, {}, ""},
      {"13", [](I_Encryptable& e, I_Encryptable*) { e.Method13(Key({5})); return std::string(); }, E::kMethod13, {0, 0, 0, 1, 5}, {}, ""},
      {"14", [](I_Encryptable& e, I_Encryptable*) { e.Method14(Key({6})); return std::string(); }, E::kMethod14, {0, 0, 0, 1, 6}, {}, ""},
      {"15", [](I_Encryptable& e, I_Encryptable*) { e.Method15(Key({7})); return std::string(); }, E::kMethod15, {0, 0, 0, 1, 7}, {}, ""},
      {"16 first then second", [](I_Encryptable& e, I_Encryptable*) { e.Method16(nullptr, Key({8})); return std::string(); },
       E::kMethod16, {0, 0, 0, 0, 0, 0, 0, 1, 8}, {}, ""},
      {"17", [](I_Encryptable& e, I_Encryptable*) { e.Method17(Key({9})); return std::string(); }, E::kMethod17, {0, 0, 0, 1, 9}, {}, ""},
      {"18", [](I_Encryptable& e, I_Encryptable* o) { return std::to_string(e.Method18(o)); }, E::kMethod18,
       {0x00, 0x00, 0x00, 0x52}, {0x00, 0x00, 0x00, 0x2A}, "42"},  // the other table's handle
      {"19", [](I_Encryptable& e, I_Encryptable* o) { return std::to_string(e.Method19(o)); }, E::kMethod19,
       {0x00, 0x00, 0x00, 0x52}, {0x00, 0x00, 0x01, 0x00}, "256"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The handler stays registered after kCases is gone, so it keeps its own copy of the bytes.
    const Bytes reply = c.reply;
    mMethods.On(kTable, c.method, [reply](peer::ParamReader&, peer::ParamWriter& out) {
      if (!reply.empty()) out.Raw(reply);
    });
    const size_t before = Requests().size();
    EXPECT_EQ(c.call(Part(mTableProxy), &Part(mOther)), c.result);
    // Without exactly one new request, back() below could be the request of the case before.
    ASSERT_EQ(Requests().size(), before + 1);
    EXPECT_EQ(Requests().back().command, c.method);
    // The target stays this table even for Method18 and Method19, where the other handle appears
    // in the parameters alone.
    EXPECT_EQ(Requests().back().target, kTable);
    EXPECT_EQ(Requests().back().params, c.request);
  }
}

TEST_F(Encryptable, AnotherObjectThatIsNoProxyPartIsRefusedBeforeSending) {
  const size_t before = Requests().size();
  const xException null = Raised([&] { Part(mTableProxy).Method18(nullptr); });
  EXPECT_EQ(null.get_ErrorCode(), err::kFeature);
  EXPECT_EQ(null.get_ErrorString().toUtf8(), "inEncryptable == null");
  EXPECT_EQ(Raised([&] { Part(mTableProxy).Method19(nullptr); }).get_ErrorCode(), err::kFeature);
  // The count has not moved, so both calls were refused before a request went out.
  EXPECT_EQ(Requests().size(), before);
}

TEST_F(Encryptable, TheServersErrorIsRaisedAndTheKeyIsLetGo) {
  mMethods.OnError(kTable, OC_Gen_Encryptable::kMethod6, 0x7010, "Wrong key.");
  smart_ptr<ByteBuffer> key = Key({1, 2});
  // AddRef returns the count after adding, so this is the count with one extra holder: a key held
  // once gives 2. The Release puts the count back before the call is made.
  const uint32_t held = key->AddRef();
  key->Release();
  // The lambda captures the key by reference and so adds no holder itself.
  EXPECT_EQ(Raised([&] { Part(mTableProxy).Method6(key); }).get_ErrorCode(), 0x7010u);
  EXPECT_EQ(key->AddRef(), held);  // no reference kept
  // Gives back the reference taken for the check, so the buffer can go with its last holder.
  key->Release();
}

}  // namespace
}  // namespace zel::test
