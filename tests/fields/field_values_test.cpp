// A field's value on the wire, both forms, written and read as literal bytes; and the value
// state a field keeps on the client (NULL, changed, blank, the old-value copy).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/errors/Errors.h"
#include "tests/fields/field_fixture.h"
#include "tests/support/packet_pair.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

class FieldValuesTest : public FieldTest {
 protected:
  // A field of the code with three rows, at row 0.
  smart_ptr<I_Buffered_Field> WithRows(uint32_t inCode, bool inNullable, bool inLocalOnly = false) {
    smart_ptr<I_Buffered_Field> field = Make(inCode);
    field->Init(nullptr, inLocalOnly, String());
    field->put_CachedNullable(inNullable);
    field->AllocateRows(3);
    field->FirstRow();
    return field;
  }
  static Bytes Written(I_Buffered_Field& ioField) {
    return WriteParams([&](I_PacketSnd* p) { ioField.WriteValue(p); }).params;
  }
};

// Every scalar kind reads its own bytes after 01 00 (present, not NULL) into the current row,
// and writes back the same bytes.
TEST_F(FieldValuesTest, EveryKindReadsAndWritesItsValueForm) {
  struct Case {
    const char* name;
    uint32_t code;
    Bytes own;  // the value's own bytes
    std::function<void(I_Value&)> check;
  };
  const std::vector<Case> cases = {
      {"Bool", kTypeBool, {0x01}, [](I_Value& v) { EXPECT_TRUE(v.get_Boolean()); }},
      {"Byte", kTypeByte, {0xFE}, [](I_Value& v) { EXPECT_EQ(v.get_Byte(), 0xFE); }},
      {"Short", kTypeShort, {0xFF, 0xFE}, [](I_Value& v) { EXPECT_EQ(v.get_Short(), -2); }},
      {"UShort", kTypeUShort, {0x12, 0x34}, [](I_Value& v) { EXPECT_EQ(v.get_UShort(), 0x1234); }},
      {"Long", kTypeLong, {0x00, 0x00, 0x00, 0x07}, [](I_Value& v) { EXPECT_EQ(v.get_Long(), 7); }},
      {"ULong", kTypeULong, {0x80, 0x00, 0x00, 0x01}, [](I_Value& v) { EXPECT_EQ(v.get_ULong(), 0x80000001u); }},
      {"LLong", kTypeLLong, Be64(uint64_t(-5)), [](I_Value& v) { EXPECT_EQ(v.get_LLong(), -5); }},
      {"ULLong", kTypeULLong, Be64(0x0102030405060708), [](I_Value& v) { EXPECT_EQ(v.get_ULLong(), 0x0102030405060708u); }},
      {"Float", kTypeFloat, {0x3F, 0xC0, 0x00, 0x00}, [](I_Value& v) { EXPECT_EQ(v.get_Float(), 1.5f); }},
      {"Double", kTypeDouble, {0x40, 0x04, 0, 0, 0, 0, 0, 0}, [](I_Value& v) { EXPECT_EQ(v.get_Double(), 2.5); }},
      // A String's own bytes: u32 length, the form byte (01 single-byte), the text.
      {"VarChar", kTypeVarChar, {0x00, 0x00, 0x00, 0x02, 0x01, 'h', 'i'},
       [](I_Value& v) { EXPECT_EQ(v.get_String(-1).toUtf8(), "hi"); }},
      // A Text field uses the value form, not the BLOB form.
      {"Text", kTypeText, {0x00, 0x00, 0x00, 0x02, 0x01, 'o', 'k'},
       [](I_Value& v) { EXPECT_EQ(v.get_String(-1).toUtf8(), "ok"); }},
      // A binary value's own bytes: u32 length, the bytes.
      {"VarBinary", kTypeVarBinary, {0x00, 0x00, 0x00, 0x03, 0x41, 0x42, 0x43},
       [](I_Value& v) { EXPECT_EQ(v.get_Length(), 3u); }},
      {"Medium", kTypeMedium, {0xFF, 0xFF, 0xFF, 0xFD}, [](I_Value& v) { EXPECT_EQ(v.get_Long(), -3); }},
      {"UMedium", kTypeUMedium, {0x00, 0x01, 0x00, 0x00}, [](I_Value& v) { EXPECT_EQ(v.get_ULong(), 0x10000u); }},
      {"Date", kTypeDate, {0x00, 0x0A, 0xBC, 0xDE}, [](I_Value& v) { EXPECT_EQ(v.get_Long(), 0x0ABCDE); }},
      {"Time", kTypeTime, {0x01, 0x02, 0x03, 0x04}, [](I_Value& v) { EXPECT_EQ(v.get_ULong(), 0x01020304u); }},
      {"DateTime", kTypeDateTime, Be64(0x0000010203040506), [](I_Value& v) { EXPECT_EQ(v.get_LLong(), 0x010203040506); }},
      {"Money", kTypeMoney, {0xC0, 0x04, 0, 0, 0, 0, 0, 0}, [](I_Value& v) { EXPECT_EQ(v.get_Double(), -2.5); }},
      {"RecID", kTypeRecID, {0x00, 0x00, 0x01, 0x00}, [](I_Value& v) { EXPECT_EQ(v.get_ULong(), 256u); }},
      {"OID", kTypeOID, Be64(0x7000000000000001), [](I_Value& v) { EXPECT_EQ(v.get_LLong(), 0x7000000000000001); }},
      {"ObjectPtr", kTypeObjectPtr, {0x00, 0x00, 0x00, 0x09}, [](I_Value& v) { EXPECT_EQ(v.get_ULong(), 9u); }},
      {"Enum", kTypeEnum16, {0x00, 0x02}, [](I_Value& v) { EXPECT_EQ(v.get_UShort(), 2u); }},
      {"String", kTypeString, {0x00, 0x00, 0x00, 0x01, 0x01, 'S'},
       [](I_Value& v) { EXPECT_EQ(v.get_String(-1).toUtf8(), "S"); }},
      {"FixedBinary", kTypeFixedBinary, {0x00, 0x00, 0x00, 0x02, 0x00, 0xFF},
       [](I_Value& v) { EXPECT_EQ(v.get_Length(), 2u); }},
      {"Variant", kTypeVariant, {0x00, 0x00, 0x00, 0x01, 0x7F}, [](I_Value& v) { EXPECT_EQ(v.get_Length(), 1u); }},
      {"Array", kTypeArray, {0x00, 0x00, 0x00, 0x01, 0x80}, [](I_Value& v) { EXPECT_EQ(v.get_Length(), 1u); }},
      // Empty values: a text and a binary value of length 0 are not NULL.
      {"empty VarChar", kTypeVarChar, {0x00, 0x00, 0x00, 0x00},
       [](I_Value& v) { EXPECT_TRUE(v.get_String(-1).isEmpty()); }},
      {"empty VarBinary", kTypeVarBinary, {0x00, 0x00, 0x00, 0x00},
       [](I_Value& v) { EXPECT_EQ(v.get_Length(), 0u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    smart_ptr<I_Buffered_Field> field = WithRows(c.code, true, /*local-only*/ true);
    field->put_CachedMaxLength(20);
    field->GoToRow(1);
    ReplyOf reply(Join({{0x01, 0x00}, c.own}));
    EXPECT_FALSE(field->ReadValue(reply.get(), true));
    EXPECT_EQ(reply.BytesLeft(), 0u);
    EXPECT_EQ(field->get_RowIndex(), 2u) << "advanced";
    EXPECT_FALSE(field->get_IsChanged());
    // What was stored in row 1 comes back into a fresh value.
    field->put_CachedArrayParameters(0, 0);
    field->GoToRow(1);
    field->LoadRow();
    EXPECT_FALSE(field->get_Value()->get_IsNull());
    c.check(*field->get_Value());
    EXPECT_EQ(Written(*field), Join({{0x01, 0x00}, c.own}));
  }
}

TEST_F(FieldValuesTest, ANullValueIsTwoBytesAndSetsTheRowsNullBit) {
  smart_ptr<I_Buffered_Field> field = WithRows(kTypeLong, true);
  field->GoToRow(2);
  ReplyOf reply({0x01, /*NULL*/ 0x01});
  field->ReadValue(reply.get(), false);
  EXPECT_TRUE(field->get_IsNull());
  EXPECT_TRUE(As<OC_BufferedPolicy<int>>(field.get())->NullBits()->Include(3));
  EXPECT_EQ(Written(*field), (Bytes{0x01, 0x01}));

  ReplyOf again({0x01, 0x00, 0x00, 0x00, 0x00, 0x07});
  field->ReadValue(again.get(), false);
  EXPECT_FALSE(As<OC_BufferedPolicy<int>>(field.get())->NullBits()->Include(3));
  EXPECT_EQ(field->get_Value()->get_Long(), 7);
}

TEST_F(FieldValuesTest, AValueNotPresentLeavesTheValueAndStillStoresIt) {
  smart_ptr<I_Buffered_Field> field = WithRows(kTypeLong, false);
  field->get_Value()->put_Long(42);
  ReplyOf reply({0x00});
  field->ReadValue(reply.get(), false);
  EXPECT_EQ(field->get_Value()->get_Long(), 42);
  field->get_Value()->put_Long(0);
  field->LoadRow();
  EXPECT_EQ(field->get_Value()->get_Long(), 42);
}

// A new value object (here from a change of the nullable flag) brings its own own-bytes part:
// what is read afterwards lands in the new value, and a write sends the new value's bytes.
TEST_F(FieldValuesTest, ValuesAreReadAndWrittenThroughTheCurrentValueObject) {
  for (uint32_t code : {kTypeLong, kTypeVarChar}) {
    SCOPED_TRACE(code);
    smart_ptr<I_Buffered_Field> field = WithRows(code, false);
    const I_Value* first = field->get_Value().get();
    field->put_CachedNullable(true);  // the first value object is let go
    ASSERT_NE(field->get_Value().get(), first);
    const Bytes own = code == kTypeLong ? Bytes{0x00, 0x00, 0x00, 0x2A}
                                        : Bytes{0x00, 0x00, 0x00, 0x02, 0x01, '4', '2'};
    ReplyOf reply(Join({{0x01, 0x00}, own}));
    field->ReadValue(reply.get(), false);
    EXPECT_EQ(field->get_Value()->get_Long(), 42);
    EXPECT_EQ(Written(*field), Join({{0x01, 0x00}, own}));
  }
}

// The BLOB form: NULL flag, then a u32 length and the bytes, each its own parameter.
TEST_F(FieldValuesTest, ABlobTravelsInTheBlobFormStraightFromTheRow) {
  for (uint32_t code : {kTypeBlob, kTypePicture}) {
    smart_ptr<I_Buffered_Field> field = WithRows(code, true);
    field->put_IsChanged(true);
    ReplyOf reply({/*not NULL*/ 0x00, /*length*/ 0x00, 0x00, 0x00, 0x03, 0x41, 0x42, 0x43});
    field->ReadValue(reply.get(), false);
    EXPECT_FALSE(field->get_IsChanged()) << "read means unchanged";
    EXPECT_FALSE(field->get_Value()->get_IsNull());
    auto* object = As<OC_BufferedPolicy<BinaryRecord>>(field.get());
    ASSERT_EQ(object->RowArray()[0].mLength, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(object->RowArray()[0].mBytes), 3), "ABC");
    const SentParams sent = WriteParams([&](I_PacketSnd* p) { field->WriteValue(p); });
    EXPECT_EQ(sent.params, (Bytes{0x00, 0x00, 0x00, 0x00, 0x03, 0x41, 0x42, 0x43}));
    EXPECT_EQ(sent.count, 3u);

    ReplyOf null({0x01});
    field->ReadValue(null.get(), false);
    EXPECT_TRUE(field->get_IsNull());
    EXPECT_EQ(Written(*field), (Bytes{0x01}));
  }
}

TEST_F(FieldValuesTest, AnEmptyBlobIsNotNullInARemoteOrALocalOnlyField) {
  for (bool localOnly : {false, true}) {
    SCOPED_TRACE(localOnly ? "local-only" : "remote");
    smart_ptr<I_Buffered_Field> field = WithRows(kTypeBlob, true, localOnly);
    field->get_Value()->put_IsNull(true);
    ReplyOf reply({0x00, 0x00, 0x00, 0x00, 0x00});
    field->ReadValue(reply.get(), false);
    EXPECT_FALSE(field->get_Value()->get_IsNull());
    EXPECT_FALSE(field->get_IsNull());
    EXPECT_EQ(As<OC_BufferedPolicy<BinaryRecord>>(field.get())->RowArray()[0].mBytes, nullptr);
  }
}

// A NULL read into a row that held another record's bytes leaves none of them: the value made
// not NULL again, or the row loaded in a field without null bits, is empty, not the old bytes.
TEST_F(FieldValuesTest, ANullBlobLeavesNoBytesOfTheRowsEarlierValue) {
  for (bool nullable : {true, false}) {
    SCOPED_TRACE(nullable ? "nullable" : "not nullable");
    smart_ptr<I_Buffered_Field> field = WithRows(kTypeBlob, nullable);
    ReplyOf earlier({0x00, 0x00, 0x00, 0x00, 0x03, 0x41, 0x42, 0x43});
    field->ReadValue(earlier.get(), false);
    ReplyOf null({0x01});
    field->ReadValue(null.get(), false);
    const BinaryRecord& row = As<OC_BufferedPolicy<BinaryRecord>>(field.get())->RowArray()[0];
    EXPECT_EQ(row.mLength, 0u);
    EXPECT_EQ(row.mBytes, nullptr);
    field->put_IsNull(false, 0);
    field->LoadRow();
    EXPECT_EQ(Written(*field), (Bytes{0x00, 0x00, 0x00, 0x00, 0x00}));
  }
}

// Likewise in the value form: a NULL stored into a row empties it, so a field without null
// bits loads an empty value there, not the row's earlier one.
TEST_F(FieldValuesTest, ANullValueLeavesNothingOfTheRowsEarlierValue) {
  struct Case {
    const char* name;
    uint32_t code;
    Bytes earlier;  // the value's own bytes
    Bytes empty;    // what the emptied row loads, written
  };
  const Case kCases[] = {
      {"Long", kTypeLong, {0x00, 0x00, 0x00, 0x07}, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"VarChar", kTypeVarChar, {0x00, 0x00, 0x00, 0x03, 0x01, 'a', 'b', 'c'},
       {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"VarBinary", kTypeVarBinary, {0x00, 0x00, 0x00, 0x02, 0x41, 0x42},
       {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    smart_ptr<I_Buffered_Field> field = WithRows(c.code, /*nullable*/ false);
    field->put_CachedMaxLength(20);
    ReplyOf earlier(Join({{0x01, 0x00}, c.earlier}));
    field->ReadValue(earlier.get(), false);
    ReplyOf null({0x01, 0x01});
    field->ReadValue(null.get(), false);
    field->put_CachedArrayParameters(0, 0);  // a fresh value object
    field->LoadRow();
    EXPECT_EQ(Written(*field), c.empty);
  }
}

// A row's block takes the next value in place when it fits, and a new block otherwise; each
// read leaves exactly the bytes that came (ASan reports a write past a block).
TEST_F(FieldValuesTest, ABlobRowTakesTheNextValueInItsOwnBlockWhenItFits) {
  smart_ptr<I_Buffered_Field> field = WithRows(kTypeBlob, false);
  const BinaryRecord& row = As<OC_BufferedPolicy<BinaryRecord>>(field.get())->RowArray()[0];
  struct Read {
    Bytes reply;
    std::string stored;
    bool sameBlock;  // as the read before
  };
  const Read kReads[] = {
      {{0x00, 0x00, 0x00, 0x00, 0x05, 'a', 'b', 'c', 'd', 'e'}, "abcde", false},
      {{0x00, 0x00, 0x00, 0x00, 0x03, 'x', 'y', 'z'}, "xyz", true},
      {{0x00, 0x00, 0x00, 0x00, 0x03, 'k', 'l', 'm'}, "klm", true},
      {{0x00, 0x00, 0x00, 0x00, 0x04, '1', '2', '3', '4'}, "1234", false},  // more than 3
  };
  const uint8_t* before = nullptr;
  for (const Read& r : kReads) {
    SCOPED_TRACE(r.stored);
    ReplyOf reply(r.reply);
    field->ReadValue(reply.get(), false);
    ASSERT_EQ(row.mLength, r.stored.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(row.mBytes), row.mLength), r.stored);
    if (r.sameBlock) {
      EXPECT_EQ(row.mBytes, before);
    }
    EXPECT_EQ(Written(*field), r.reply) << "the row's bytes, and no more";
    before = row.mBytes;
  }
  ReplyOf empty({0x00, 0x00, 0x00, 0x00, 0x00});
  field->ReadValue(empty.get(), false);
  EXPECT_EQ(row.mBytes, nullptr) << "an empty value keeps no block";
}

// A text row likewise, in either form: a shorter text in the same form reuses the block, a
// longer text or the other form gets a new one, and the text is ended by a zero every time.
TEST_F(FieldValuesTest, ATextRowTakesTheNextTextInItsOwnBlockWhenItFits) {
  smart_ptr<I_Buffered_Field> field = WithRows(kTypeVarChar, false);
  field->put_CachedMaxLength(20);
  const StringValue& row = As<OC_BufferedPolicy<StringValue>>(field.get())->RowArray()[0];
  struct Store {
    std::u16string text;
    bool singleByte;
    bool sameBlock;  // as the store before
  };
  const Store kStores[] = {
      {u"longer", true, false}, {u"abc", true, true}, {u"", true, true},
      {u"wide", false, false},  {u"w", false, true},  {u"wider!", false, false},
  };
  const void* before = nullptr;
  for (const Store& c : kStores) {
    SCOPED_TRACE(String(c.text.c_str()).toUtf8());
    smart_ptr<I_Value> value = field->get_Value();
    value->put_IsSingleByte(c.singleByte);
    const std::string narrow(c.text.begin(), c.text.end());
    if (c.singleByte) {
      value->put_String(narrow.data(), narrow.data() + narrow.size());
    } else {
      value->put_String(c.text.data(), c.text.data() + c.text.size());
    }
    field->StoreRow();
    ASSERT_EQ(row.mSingleByte, c.singleByte ? 1 : 0);
    ASSERT_EQ(row.mLength, c.text.size());
    if (c.singleByte) {
      EXPECT_EQ(std::string(static_cast<const char*>(row.mText)), narrow) << "ended by a zero";
    } else {
      EXPECT_EQ(std::u16string(static_cast<const char16_t*>(row.mText)), c.text) << "ended by a zero";
    }
    if (c.sameBlock) {
      EXPECT_EQ(row.mText, before);
    }
    before = row.mText;
    value->put_String(String("other"));
    field->LoadRow();
    EXPECT_EQ(value->get_String(-1), String(c.text.c_str()));
  }
}

// Texts of every length and either form, read one after another from one reply into
// successive rows, each come back whole and alone (nothing of a longer one before it).
TEST_F(FieldValuesTest, ATextFieldReadsSuccessiveTextsOfOneReplyIntoItsRows) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVarChar);
  field->AllocateRows(5);
  ReplyOf reply(Join({
      {0x01, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 'l', 'o', 'n', 'g', 'e', 'r'},
      {0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'},
      {0x01, 0x00, 0x00, 0x00, 0x00, 0x00},                          // empty
      {0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 'w', 0x00, 0x3A, 0x04},  // UTF-16 "w" U+043A
      {0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 'z'},
  }));
  for (int i = 0; i < 5; ++i) field->ReadValue(reply.get(), true);
  EXPECT_EQ(reply.BytesLeft(), 0u);
  const std::u16string kTexts[] = {u"longer", u"ab", u"", u"w\u043A", u"z"};
  for (uint32_t row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    field->GoToRow(row);
    field->LoadRow();
    EXPECT_EQ(field->get_Value()->get_String(-1), String(kTexts[row].c_str()));
  }
}

// A text value reads its text through the reply's own String, whose block is kept from one
// value to the next: a page of texts makes no String for each of them.
TEST_F(FieldValuesTest, ATextPassesThroughTheReplysOwnStringAndItsBlockIsKept) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVarChar);
  field->AllocateRows(2);
  ReplyOf reply(Join({
      {0x01, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 'l', 'o', 'n', 'g', 'e', 'r'},
      {0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'},
  }));
  const String* own = reply.get()->get_TempString();
  ASSERT_NE(own, nullptr);
  field->ReadValue(reply.get(), true);
  EXPECT_EQ(own->toUtf8(), "longer");
  const char* block = own->c_strA();
  field->ReadValue(reply.get(), true);
  EXPECT_EQ(own->toUtf8(), "ab");
  EXPECT_EQ(own->c_strA(), block) << "the same block";
  field->GoToRow(0);
  field->LoadRow();
  EXPECT_EQ(field->get_Value()->get_String(-1).toUtf8(), "longer");
}

// A length beyond the reply is refused before anything is allocated; the row keeps its bytes.
TEST_F(FieldValuesTest, ABlobLengthBeyondTheReplyIsRefused) {
  smart_ptr<I_Buffered_Field> field = WithRows(kTypeBlob, false);
  ReplyOf first({0x00, 0x00, 0x00, 0x00, 0x01, 0x5A});
  field->ReadValue(first.get(), false);
  ReplyOf reply({0x00, /*length*/ 0xFF, 0xFF, 0xFF, 0xF0, 0x41});
  EXPECT_EQ(Raised([&] { field->ReadValue(reply.get(), true); }).get_ErrorCode(), err::kMalformedFrame);
  EXPECT_EQ(field->get_RowIndex(), 0u);
  EXPECT_EQ(As<OC_BufferedPolicy<BinaryRecord>>(field.get())->RowArray()[0].mLength, 1u);
}

TEST_F(FieldValuesTest, ABlobWithNoRowsOrOutsideItsColumnWritesLengthZero) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeBlob);
  field->get_Value()->put_IsNull(false);
  EXPECT_EQ(Written(*field), (Bytes{0x00, 0x00, 0x00, 0x00, 0x00}));
  field->AllocateRows(2);
  field->GoToRow(9);
  EXPECT_EQ(Written(*field), (Bytes{0x00, 0x00, 0x00, 0x00, 0x00}));
  ReplyOf reply({0x00, 0x00, 0x00, 0x00, 0x02, 0x41, 0x42});  // passed over, nothing stored
  field->ReadValue(reply.get(), false);
  EXPECT_EQ(reply.BytesLeft(), 0u);
}

TEST_F(FieldValuesTest, GetValueWithModeTwoKeepsTheOldValueOnceAndPutValueAlways) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  auto* object = As<OC_BufferedPolicy<int>>(field.get());
  field->get_Value()->put_Long(1);
  field->get_Value(2)->put_Long(2);
  ASSERT_NE(object->OldValue(), nullptr);
  EXPECT_EQ(object->OldValue()->get_Long(), 1);
  EXPECT_TRUE(field->get_IsChanged());
  field->get_Value(2)->put_Long(3);
  EXPECT_EQ(object->OldValue()->get_Long(), 1) << "changed: no second copy";
  smart_ptr<I_Value> nine = CreateValueLong();
  nine->put_Long(9);
  field->put_Value(nine);
  EXPECT_EQ(object->OldValue()->get_Long(), 3);
  EXPECT_EQ(field->get_Value()->get_Long(), 9);
}

TEST_F(FieldValuesTest, PutIsNullSetsTheCurrentRowsBitAndClearsBlank) {
  smart_ptr<I_Buffered_Field> nullable = WithRows(kTypeLong, true);
  nullable->GoToRow(1);
  nullable->put_IsBlank(true);
  nullable->put_IsNull(true, 0);
  EXPECT_TRUE(As<OC_BufferedPolicy<int>>(nullable.get())->NullBits()->Include(2));
  EXPECT_TRUE(nullable->get_IsNull());
  EXPECT_TRUE(nullable->get_Value()->get_IsNull());
  EXPECT_FALSE(nullable->get_IsTouched() && !nullable->get_IsChanged()) << "blank cleared";

  smart_ptr<I_Buffered_Field> plain = WithRows(kTypeLong, false);
  plain->put_IsNull(true, 0);
  EXPECT_FALSE(plain->get_IsNull()) << "a field that is not nullable is never NULL";
}

TEST_F(FieldValuesTest, SetBlankStoresTheDefaultOrMakesTheValueNull) {
  smart_ptr<I_Buffered_Field> withDefault = WithRows(kTypeLong, true);
  smart_ptr<I_Value> five = CreateValueLong();
  five->put_Long(5);
  withDefault->put_CachedDefaultValue(five);
  withDefault->SetBlank(0);
  EXPECT_EQ(As<OC_BufferedPolicy<int>>(withDefault.get())->RowArray()[0], 5);
  EXPECT_TRUE(withDefault->get_IsTouched());

  smart_ptr<I_Buffered_Field> none = WithRows(kTypeLong, true);
  none->SetBlank(0);
  EXPECT_TRUE(none->get_IsNull());

  smart_ptr<I_Buffered_Field> expression = WithRows(kTypeLong, true);
  expression->put_CachedDefaultExpression(String("now()"));
  expression->SetBlank(0);
  EXPECT_FALSE(expression->get_IsNull()) << "nothing stored";
  EXPECT_TRUE(expression->get_IsTouched()) << "but blank";

  smart_ptr<I_Buffered_Field> recID = WithRows(kTypeRecID, false);
  recID->SetBlank(0);
  recID->put_IsChanged(true);
  EXPECT_FALSE(recID->get_IsTouched()) << "RecID fields keep no changed or blank state";
}

}  // namespace
}  // namespace zel::test
