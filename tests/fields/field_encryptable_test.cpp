// A field's encryptable part against the test peer: a local-only field answers every slot
// itself with no request sent and lets its keys go; a field with a server object sends the
// slot to its own handle.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/containers/ArrayOfSimples.h"
#include "schema/OC_Gen_Encryptable.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/method_table.h"
#include "tests/support/peer_session.h"

namespace zel::test {
namespace {

constexpr uint64_t kField = 0x51;
constexpr uint64_t kOtherField = 0x53;
using E = OC_Gen_Encryptable;

smart_ptr<ByteBuffer> Key(uint8_t inByte) {
  smart_ptr<ByteBuffer> key(new ByteBuffer());
  key->Append(inByte);
  return key;
}

// The references on the object other than the caller's one.
uint32_t OthersOf(ByteBuffer& ioKey) {
  const uint32_t count = ioKey.AddRef();
  ioKey.Release();
  return count - 2;
}

class FieldEncryptableTest : public PeerSessionTest {
 protected:
  smart_ptr<I_Buffered_Field> Make(bool inLocalOnly, uint32_t inCode, uint64_t inHandle = kField) {
    smart_ptr<I_Buffered_Field> field =
        MakeFieldProxy(inLocalOnly, inHandle, nullptr, mConnection, inCode, String());
    field->Init(nullptr, inLocalOnly, String());
    return field;
  }
  static I_Encryptable& Part(const smart_ptr<I_Buffered_Field>& inField) {
    return *static_cast<I_Encryptable*>(inField->QueryInterface(I_Encryptable::kInterfaceId));
  }
};

struct LocalCase {
  const char* name;
  std::function<std::string(I_Encryptable&, const smart_ptr<ByteBuffer>&)> call;
  std::string answer;
};

// Every slot of a local-only field, of a plain kind and of the text kind whose localizable
// part has a slot of the same name as slot 17.
TEST_F(FieldEncryptableTest, ALocalOnlyFieldAnswersEverySlotWithoutARequest) {
  using K = const smart_ptr<ByteBuffer>&;
  const std::vector<LocalCase> kCases = {
      {"4", [](I_Encryptable& e, K) { return std::to_string(e.get_Property4()); }, "0"},
      {"5", [](I_Encryptable& e, K) { return std::to_string(e.get_Property5()); }, "0"},
      {"6", [](I_Encryptable& e, K k) { e.Method6(k); return std::string(); }, ""},
      {"7", [](I_Encryptable& e, K) { return std::to_string(e.Method7()); }, "0"},
      {"8", [](I_Encryptable& e, K) { return std::to_string(e.Method8()); }, "0"},
      {"9", [](I_Encryptable& e, K k) { e.Method9(k); return std::string(); }, ""},
      {"10", [](I_Encryptable& e, K k) { e.Method10(k); return std::string(); }, ""},
      {"11", [](I_Encryptable& e, K k) { e.Method11(k, k); return std::string(); }, ""},
      {"12", [](I_Encryptable& e, K k) { e.Method12(k); return std::string(); }, ""},
      {"13", [](I_Encryptable& e, K k) { e.Method13(k); return std::string(); }, ""},
      {"14", [](I_Encryptable& e, K k) { e.Method14(k); return std::string(); }, ""},
      {"15", [](I_Encryptable& e, K k) { e.Method15(k); return std::string(); }, ""},
      {"16", [](I_Encryptable& e, K k) { e.Method16(k, k); return std::string(); }, ""},
      {"17", [](I_Encryptable& e, K k) { e.Method17(k); return std::string(); }, ""},
      // The other object is not looked at: a null one is no refusal here.
      {"18", [](I_Encryptable& e, K) { return std::to_string(e.Method18(nullptr)); }, "0"},
      {"19", [](I_Encryptable& e, K) { return std::to_string(e.Method19(nullptr)); }, "0"},
  };
  for (uint32_t code : {kTypeLong, kTypeText, kTypeBlob}) {
    SCOPED_TRACE(code);
    smart_ptr<I_Buffered_Field> field = Make(true, code);
    const smart_ptr<ByteBuffer> key = Key(0xAA);
    for (const LocalCase& c : kCases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(c.call(Part(field), key), c.answer);
      EXPECT_EQ(OthersOf(*key), 0u) << "the key is let go";
    }
  }
  EXPECT_TRUE(Requests().empty());
}

// The text kind's slot 17 of the encryptable, reached by name on the field object, is the
// guarded one too.
TEST_F(FieldEncryptableTest, TheTextKindsSlot17ByNameIsGuarded) {
  smart_ptr<I_Buffered_Field> field = Make(true, kTypeText);
  auto* object = dynamic_cast<OC_Text_BufferedPolicy*>(field.get());
  ASSERT_NE(object, nullptr);
  object->Method17(Key(1));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(FieldEncryptableTest, AFieldWithAServerObjectSendsToItsOwnHandle) {
  mTable.On(kField, E::kMethod7, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  mTable.OnEmpty(kField, E::kMethod9);
  mTable.On(kField, E::kMethod18, [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(42); });
  smart_ptr<I_Buffered_Field> field = Make(false, kTypeLong);
  smart_ptr<I_Buffered_Field> other = Make(false, kTypeLong, kOtherField);
  EXPECT_TRUE(Part(field).Method7());
  Part(field).Method9(Key(0x07));
  EXPECT_EQ(Part(field).Method18(&Part(other)), 42u);

  const std::vector<peer::Request> sent = Requests();
  ASSERT_EQ(sent.size(), 3u);
  for (const peer::Request& request : sent) EXPECT_EQ(request.target, kField);
  EXPECT_EQ(sent[0].command, E::kMethod7);
  EXPECT_TRUE(sent[0].params.empty());
  EXPECT_EQ(sent[1].command, E::kMethod9);
  EXPECT_EQ(sent[1].params, (peer::Bytes{/*size*/ 0x00, 0x00, 0x00, 0x01, /*key*/ 0x07}));
  EXPECT_EQ(sent[2].command, E::kMethod18);
  EXPECT_EQ(sent[2].params, (peer::Bytes{0x00, 0x00, 0x00, 0x53}))  // the other field's handle
      << "the other field travels by its handle";
}

}  // namespace
}  // namespace zel::test
