// String, VarChar and Text fields: the string-kind stub's method table, the local answers of
// a local-only field (its cached flag, the form of its current row, no searches), the
// localizable part's fixed answers, and the requests of a field with a server object.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fields/OC_Gen_FieldKinds.h"
#include "ostrana/Client.h"
#include "runtime/remote/RemoteSlots.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/localizable_methods.h"
#include "tests/peer/method_table.h"
#include "tests/support/method_tables.h"
#include "tests/support/peer_session.h"

namespace zel::test {
namespace {

constexpr uint64_t kField = 0x51;
using S = OC_Gen_FldString;

I_FldString* StringPart(I_Buffered_Field& inField) {
  return static_cast<I_FldString*>(inField.QueryInterface(I_FldString::kInterfaceId));
}
I_Localizable* LocalizablePart(I_Buffered_Field& inField) {
  return static_cast<I_Localizable*>(inField.QueryInterface(I_Localizable::kInterfaceId));
}

TEST(StringMethodTable, ListsEverySlotOnceWithItsOwnId) {
  ExpectWholeTable("I_FldString", S::kMethods, 4, 10);
}

// The fixture's connection has no streams: a request would raise, so an answer proves that
// none went.
TEST_F(FieldTest, ALocalOnlyTextKindAnswersItsStringSlotsWithoutARequest) {
  for (uint32_t code : {kTypeString, kTypeVarChar, kTypeText}) {
    SCOPED_TRACE(code);
    smart_ptr<I_Buffered_Field> field = Make(code);
    I_FldString* string = StringPart(*field);
    ASSERT_NE(string, nullptr);
    field->put_CachedStringFlag(true);
    EXPECT_TRUE(string->get_Flag4()) << "the cached flag";
    string->put_Flag4(false);
    EXPECT_TRUE(string->get_Flag4()) << "a local-only setter changes nothing";
    EXPECT_FALSE(string->get_Flag6()) << "no row array";
    EXPECT_EQ(string->FindString7(field->get_Value(), nullptr, 1), nullptr);
    EXPECT_EQ(string->FindString8(nullptr, nullptr, 1), nullptr);
    EXPECT_EQ(string->FindString9(nullptr, nullptr, 1), nullptr);
    EXPECT_TRUE(string->StringCall10(String("x")).isEmpty());
  }
}

// Flag6 of a local-only field reads the form of the current row's element.
TEST_F(FieldTest, ALocalOnlyFieldsFlag6IsTheFormOfItsCurrentRow) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeString);
  field->AllocateRows(2);
  const std::vector<std::pair<bool, const char*>> rows = {{false, "wide"}, {true, "narrow"}};
  for (uint32_t row = 0; row < rows.size(); ++row) {
    field->GoToRow(row);
    smart_ptr<I_Value> value = field->get_Value();
    value->put_String(String(rows[row].second));
    value->put_IsSingleByte(rows[row].first);
    field->StoreRow();
  }
  for (uint32_t row = 0; row < rows.size(); ++row) {
    field->GoToRow(row);
    EXPECT_EQ(StringPart(*field)->get_Flag6(), rows[row].first) << rows[row].second;
  }
  field->GoToRow(7);
  EXPECT_FALSE(StringPart(*field)->get_Flag6()) << "a row outside the column";
}

TEST_F(FieldTest, ALocalOnlyFieldsLocalizableAnswersItsFixedAnswers) {
  for (uint32_t code : {kTypeString, kTypeVarChar, kTypeText}) {
    SCOPED_TRACE(code);
    smart_ptr<I_Buffered_Field> field = Make(code);
    I_Localizable* localizable = LocalizablePart(*field);
    ASSERT_NE(localizable, nullptr);
    EXPECT_EQ(&localizable->get_Property11(), &String::sEmpty);
    EXPECT_EQ(localizable->get_Property25(), 0u);
    EXPECT_EQ(localizable->get_Collator(), nullptr);
    EXPECT_EQ(localizable->get_Property27(), 0u);
    EXPECT_EQ(localizable->get_Converter(), nullptr);
    EXPECT_EQ(localizable->get_Property29(), 0u);
    EXPECT_EQ(localizable->get_Property30(), 0u);
    localizable->Method31();
    localizable->Method32();
  }
}

// Every string, VarChar and text field of the process answers the one shared String.
TEST_F(FieldTest, EveryTextFieldSharesOneTextEncodingString) {
  smart_ptr<I_Buffered_Field> first = Make(kTypeString);
  smart_ptr<I_Buffered_Field> second = Make(kTypeText);
  const String& encoding = LocalizablePart(*first)->get_TextEncoding();
  EXPECT_EQ(encoding.toUtf8(), "UTF-16");
  EXPECT_EQ(&LocalizablePart(*second)->get_TextEncoding(), &encoding);
}

TEST_F(FieldTest, GetLocalizableIsTheLocalizablePartWithAReferenceAdded) {
  for (uint32_t code : {kTypeString, kTypeVarChar}) {
    smart_ptr<I_Buffered_Field> field = Make(code);
    const uint32_t before = field->AddRef() - 1;
    field->Release();
    smart_ptr<I_Localizable> localizable =
        code == kTypeString ? As<OC_OString<OC_String_BufferedPolicy>>(field.get())->get_Localizable()
                            : As<OC_OString<OC_VarChar_BufferedPolicy>>(field.get())->get_Localizable();
    EXPECT_EQ(localizable.get(), LocalizablePart(*field));
    EXPECT_EQ(field->AddRef() - 1, before + 1);
    field->Release();
  }
}

class StringFieldTest : public PeerSessionTest {
 protected:
  smart_ptr<I_Buffered_Field> Make(uint32_t inCode, bool inLocalOnly = false) {
    return MakeFieldProxy(inLocalOnly, kField, nullptr, mConnection, inCode, String());
  }
  std::vector<std::pair<uint32_t, peer::Bytes>> Sent() const {
    std::vector<std::pair<uint32_t, peer::Bytes>> sent;
    for (const peer::Request& request : Requests()) {
      EXPECT_EQ(request.target, kField);
      sent.emplace_back(request.command, request.params);
    }
    return sent;
  }
  using SentList = std::vector<std::pair<uint32_t, peer::Bytes>>;
};

// The setter asks the flag back; the cache holds the server's answer, not the argument.
TEST_F(StringFieldTest, PutFlag4SendsThenAsksAndCachesWhatTheServerSaid) {
  mTable.OnEmpty(kField, S::kPutFlag4);
  mTable.On(kField, S::kGetFlag4, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  smart_ptr<I_Buffered_Field> field = Make(kTypeText);
  StringPart(*field)->put_Flag4(true);
  EXPECT_FALSE(StringPart(*field)->get_Flag4());
  EXPECT_FALSE(StringPart(*field)->get_Flag4());
  EXPECT_EQ(Sent(), (SentList{{S::kPutFlag4, {0x01}}, {S::kGetFlag4, {}}}));
}

TEST_F(StringFieldTest, ARemoteFieldSendsItsSearchesAndFlag6) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVarChar);
  for (uint32_t method : {S::kFindString7, S::kFindString8, S::kFindString9}) {
    mTable.On(kField, method, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true).U32(1).U32(4); });
  }
  mTable.On(kField, S::kGetFlag6, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  I_FldString* string = StringPart(*field);
  smart_ptr<I_Set> found = string->FindString7(nullptr, nullptr, 7);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->get_Count(), 1u);
  EXPECT_EQ(found->NextItem(0), 4u);
  EXPECT_NE(string->FindString8(nullptr, nullptr, -1), nullptr);
  EXPECT_NE(string->FindString9(nullptr, nullptr, 0x0102), nullptr);
  EXPECT_TRUE(string->get_Flag6());
  // Each: a null value (00), an absent selection (00), the mode.
  EXPECT_EQ(Sent(), (SentList{{S::kFindString7, {0x00, 0x00, 0x00, 0x07}},
                              {S::kFindString8, {0x00, 0x00, 0xFF, 0xFF}},
                              {S::kFindString9, {0x00, 0x00, 0x01, 0x02}},
                              {S::kGetFlag6, {}}}));
}

TEST_F(StringFieldTest, StringCall10SendsItsTextAndAnswersANewString) {
  mTable.On(kField, S::kStringCall10, [](peer::ParamReader&, peer::ParamWriter& out) { out.StrW(u"ok"); });
  smart_ptr<I_Buffered_Field> field = Make(kTypeString);
  const String first = StringPart(*field)->StringCall10(String("ab"));
  EXPECT_EQ(first.toUtf8(), "ok");
  ASSERT_EQ(Requests().size(), 1u);
  // u32 length 2, form byte 1 (single-byte text), the text.
  EXPECT_EQ(Requests()[0].params, (peer::Bytes{0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'}));
}

// The text encoding is never asked; Method17 is sent whether or not the field is local-only.
TEST_F(StringFieldTest, Method17IsSentEvenForALocalOnlyFieldTheEncodingNever) {
  mTable.OnEmpty(kField, peer::localizable::kMethod17);
  for (bool localOnly : {true, false}) {
    smart_ptr<I_Buffered_Field> field = Make(kTypeString, localOnly);
    EXPECT_EQ(LocalizablePart(*field)->get_TextEncoding().toUtf8(), "UTF-16");
    LocalizablePart(*field)->Method17(0x0203);
  }
  EXPECT_EQ(Sent(), (SentList{{peer::localizable::kMethod17, {0x02, 0x03}},
                              {peer::localizable::kMethod17, {0x02, 0x03}}}));
}

}  // namespace
}  // namespace zel::test
