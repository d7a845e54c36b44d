// A field's column of rows: allocation, the row cursor, null bits at the edges of the column,
// and what each kind keeps in a row.
#include <gtest/gtest.h>

#include <string>

#include "tests/fields/field_fixture.h"

namespace zel::test {
namespace {

using LongField = OC_OField<OC_Long_BufferedPolicy>;

// The nullable flag goes on before the allocation, so the null bits are made even for an empty
// column. They exist but hold 0 bits, while the field still reports no rows.
TEST_F(FieldTest, NoRowsForACountOf0) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  field->put_CachedNullable(true);
  field->AllocateRows(0);
  auto* object = As<LongField>(field.get());
  EXPECT_FALSE(field->get_HasRows());
  EXPECT_EQ(object->RowCount(), 0u);
  ASSERT_NE(object->NullBits(), nullptr);
  EXPECT_EQ(object->NullBits()->get_BitCount(), 0u);
}

// An allocation is ignored while rows are held: the count stays 5, not 8, and the last row is 4.
TEST_F(FieldTest, ASecondAllocationKeepsTheRows) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  field->AllocateRows(5);
  field->AllocateRows(8);
  EXPECT_EQ(As<LongField>(field.get())->RowCount(), 5u);
  EXPECT_EQ(field->LastRow(), 4u);
}

// The cursor is plain unsigned 32-bit arithmetic with no regard for the row count. With no rows,
// LastRow gives 0 - 1, which wraps to 0xFFFFFFFF. PrevRow from row 0 wraps the same way, and two
// NextRow calls then lead through 0 to 1. GoToRow keeps 7 in a column of 3.
TEST_F(FieldTest, TheRowCursorChecksNothing) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  EXPECT_EQ(field->LastRow(), 0xFFFFFFFFu);
  field->AllocateRows(3);
  EXPECT_EQ(field->LastRow(), 2u);
  // LastRow moves the cursor as well as returning the row.
  EXPECT_EQ(field->get_RowIndex(), 2u);
  field->FirstRow();
  field->PrevRow();
  EXPECT_EQ(field->get_RowIndex(), 0xFFFFFFFFu);
  field->NextRow();
  field->NextRow();
  EXPECT_EQ(field->get_RowIndex(), 1u);
  field->GoToRow(7);
  EXPECT_EQ(field->get_RowIndex(), 7u);
}

// Row r is item r + 1 of the null bits, at both ends of the column.
TEST_F(FieldTest, NullBitsAtTheEdgesOfTheColumn) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  field->put_CachedNullable(true);
  field->AllocateRows(4);
  auto* object = As<LongField>(field.get());
  // Fetched after the nullable flag is set, because changing that flag gives the field a new value
  // object.
  smart_ptr<I_Value> value = field->get_Value();
  // The first and last of the 4 rows, so items 1 and 4 of the null bits.
  for (uint32_t row : {0u, 3u}) {
    field->GoToRow(row);
    value->put_Long(7);
    field->StoreRow();
    value->put_IsNull(true);
    field->StoreRow();
    EXPECT_TRUE(object->NullBits()->Include(row + 1)) << row;
    EXPECT_EQ(object->RowArray()[row], 7) << "a NULL store leaves the element";
    // Putting a number makes the value not NULL, so the NULL seen after the load can only have
    // come from the row's bit.
    value->put_Long(1);
    field->LoadRow();
    EXPECT_TRUE(value->get_IsNull());
    value->put_Long(8);
    field->StoreRow();
    EXPECT_FALSE(object->NullBits()->Include(row + 1));
    EXPECT_EQ(object->RowArray()[row], 8);
    // The reverse check: the value is NULL beforehand, and the load has to clear that as well as
    // bring back 8.
    value->put_IsNull(true);
    field->LoadRow();
    EXPECT_FALSE(value->get_IsNull());
    EXPECT_EQ(value->get_Long(), 8);
  }
  EXPECT_EQ(object->NullBits()->get_Count(), 0u);
}

// Beyond the column there is no element: nothing is stored, nothing is loaded, no bit moves.
TEST_F(FieldTest, NoElementBeyondTheColumnOrWithoutRows) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVarChar);
  smart_ptr<I_Value> value = field->get_Value();
  value->put_String(String("kept"));
  field->StoreRow();  // no rows yet
  field->LoadRow();
  EXPECT_EQ(value->get_String(-1).toUtf8(), "kept");

  field->put_CachedNullable(true);
  field->AllocateRows(2);
  // The value object held so far was replaced when the nullable flag changed, so it is fetched
  // again.
  value = field->get_Value();
  auto* object = As<OC_OString<OC_VarChar_BufferedPolicy>>(field.get());
  // Row 2 is the first past the end. For 0xFFFFFFFF the item number row + 1 wraps to 0, so a bound
  // tested only after adding 1 would miss it.
  for (uint32_t row : {2u, 3u, 0xFFFFFFFFu}) {
    field->GoToRow(row);
    // Both kinds of store are tried at each row: the NULL one must set no bit, and the text one
    // must write no element.
    value->put_IsNull(true);
    field->StoreRow();
    value->put_String(String("kept"));
    field->StoreRow();
    field->LoadRow();
    EXPECT_EQ(value->get_String(-1).toUtf8(), "kept") << row;
  }
  EXPECT_EQ(object->NullBits()->get_Count(), 0u);
  EXPECT_EQ(object->RowArray()[0].mText, nullptr);
  EXPECT_EQ(object->RowArray()[1].mText, nullptr);
}

TEST_F(FieldTest, ARecIDRowHasNoNullState) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeRecID);
  field->put_CachedNullable(true);
  field->AllocateRows(2);
  auto* object = As<OC_OField<OC_RecID_BufferedPolicy>>(field.get());
  smart_ptr<I_Value> value = field->get_Value();
  value->put_ULong(42);
  // Set after the number, since putting a number would clear it. The store still writes 42 and
  // sets no null bit, although the field is nullable.
  value->put_IsNull(true);
  field->put_IsBlank(true);
  field->StoreRow();
  EXPECT_EQ(object->RowArray()[0], 42u);
  EXPECT_TRUE(object->NullBits()->get_IsEmpty());
  EXPECT_TRUE(field->get_IsTouched()) << "the blank flag stays";
  // Overwritten so that the 42 read below must come from the row.
  value->put_ULong(0);
  field->LoadRow();
  EXPECT_EQ(value->get_ULong(), 42u);
}

// A number stored into each scalar kind's row comes back from it.
TEST_F(FieldTest, EveryScalarKindKeepsItsValueInItsRow) {
  for (uint32_t code : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 16u, 17u, 18u, 28u, 29u,
                        30u, 34u, 37u}) {
    smart_ptr<I_Buffered_Field> field = Make(code);
    field->AllocateRows(3);
    field->GoToRow(1);
    smart_ptr<I_Value> value = field->get_Value();
    // The number 1 passes through each of the listed kinds unchanged, so one check serves them
    // all.
    value->put_LLong(1);
    field->StoreRow();
    value->put_LLong(0);
    field->LoadRow();
    EXPECT_EQ(value->get_LLong(), 1) << code;
    EXPECT_FALSE(value->get_IsNull()) << code;
    // The value still holds 1 here, so the 0 read next comes from the untouched row 2.
    field->GoToRow(2);
    field->LoadRow();
    EXPECT_EQ(value->get_LLong(), 0) << code << ": a new row is zero";
  }
}

TEST_F(FieldTest, AnEmptyBinaryValueLeavesAnEmptyRow) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVarBinary);
  field->AllocateRows(1);
  auto* object = As<OC_OField<OC_VarBinary_BufferedPolicy>>(field.get());
  smart_ptr<I_Value> value = field->get_Value();
  // The zero in the middle shows that the bytes are counted by length and not ended by a zero.
  const uint8_t bytes[] = {1, 0, 2};
  object->BinaryView()->put_Data(bytes, 3);
  field->StoreRow();
  ASSERT_EQ(object->RowArray()[0].mLength, 3u);
  EXPECT_EQ(object->RowArray()[0].mBytes[1], 0);
  // Storing an empty value over a filled row must leave no block behind: length 0 and a null
  // pointer.
  object->BinaryView()->put_Data(nullptr, 0);
  field->StoreRow();
  EXPECT_EQ(object->RowArray()[0].mLength, 0u);
  EXPECT_EQ(object->RowArray()[0].mBytes, nullptr);
  // Refilled with 3 bytes, so a length of 0 after the load proves that the empty row was loaded.
  object->BinaryView()->put_Data(bytes, 3);
  field->LoadRow();
  EXPECT_EQ(value->get_Length(), 0u);
}

// The form follows the connection's text; either way the text (an embedded zero included)
// comes back whole.
TEST_F(FieldTest, ATextRowKeepsItsFormAndItsLength) {
  for (bool singleByte : {true, false}) {
    // Set before the field is made, so that the field and its value take up this form.
    mConnection->mSingleByte = singleByte;
    smart_ptr<I_Buffered_Field> field = Make(kTypeString);
    field->AllocateRows(1);
    auto* object = As<OC_OString<OC_String_BufferedPolicy>>(field.get());
    smart_ptr<I_Value> value = field->get_Value();
    const char text[] = {'a', 'b', 0, 'c'};
    if (singleByte) {
      // The end pointer carries the length. Reading up to the first zero would keep only 2 of the
      // 4 characters.
      value->put_String(text, text + 4);
    } else {
      const char16_t wide[] = {u'a', u'b', 0, u'c'};
      value->put_String(wide, wide + 4);
    }
    field->StoreRow();
    const StringValue& row = object->RowArray()[0];
    EXPECT_EQ(row.mSingleByte, singleByte ? 1 : 0);
    EXPECT_EQ(row.mLength, 4u);
    // Five characters long, so the length of 4 below can only be the row's.
    value->put_String(String("other"));
    field->LoadRow();
    EXPECT_EQ(value->get_Length(), 4u) << singleByte;
    EXPECT_EQ(value->get_String(-1).charAt(3), static_cast<uint32_t>('c'));
    EXPECT_EQ(value->get_String(-1).charAt(2), 0u);
  }
}

TEST_F(FieldTest, FreeRowsFreesTheTextsAndKeepsTheCount) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVarChar);
  field->AllocateRows(3);
  for (uint32_t row = 0; row < 3; ++row) {
    field->GoToRow(row);
    field->get_Value()->put_String(String("row ").addULong(row));
    field->StoreRow();
  }
  field->FreeRows();  // ASan reports a text copy that is not freed
  EXPECT_FALSE(field->get_HasRows());
  EXPECT_EQ(As<OC_OString<OC_VarChar_BufferedPolicy>>(field.get())->RowCount(), 3u);
  // With the rows freed, an allocation takes effect again and replaces the kept count of 3 with 2.
  field->AllocateRows(2);
  EXPECT_EQ(As<OC_OString<OC_VarChar_BufferedPolicy>>(field.get())->RowCount(), 2u);
}

// A Blob row keeps only its NULL state through load and store.
TEST_F(FieldTest, ABlobRowMovesOnlyItsNullState) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeBlob);
  field->put_CachedNullable(true);
  field->AllocateRows(1);
  smart_ptr<I_Value> value = field->get_Value();
  value->put_String(String("bytes"));
  // The store leaves the row without bytes. A Blob's row gets its bytes when ReadValue takes them
  // from a reply.
  field->StoreRow();
  auto* object = As<OC_OBlob<OC_Blob_BufferedPolicy>>(field.get());
  EXPECT_EQ(object->RowArray()[0].mBytes, nullptr);
  // The load clears this from the row's null bit but leaves the value's own 5 bytes alone,
  // although the row is empty.
  value->put_IsNull(true);
  field->LoadRow();
  EXPECT_FALSE(value->get_IsNull());
  EXPECT_EQ(value->get_Length(), 5u);
}

TEST_F(FieldTest, ClearRowChangesNothing) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  field->AllocateRows(2);
  field->get_Value()->put_Long(5);
  field->StoreRow();
  field->ClearRow(1);
  // Zeroed so that the 5 must come from row 0, where the cursor has stayed.
  field->get_Value()->put_Long(0);
  field->LoadRow();
  EXPECT_EQ(field->get_Value()->get_Long(), 5);
}

// Destroying fields with rows in every record kind frees each row's bytes (ASan reports a
// leak otherwise); fields whose rows were never made free nothing.
TEST_F(FieldTest, DestroyingAFieldFreesItsRows) {
  // Nothing is asserted in the loop. Each field goes out of scope at the end of its pass while its
  // 3 rows still own their copies.
  for (uint32_t code : {kTypeVarBinary, kTypeVariant, kTypeArray, kTypeText, kTypeString}) {
    smart_ptr<I_Buffered_Field> field = Make(code);
    field->AllocateRows(3);
    for (uint32_t row = 0; row < 3; ++row) {
      field->GoToRow(row);
      field->get_Value()->put_String(String("abc"));
      field->StoreRow();
    }
  }
  smart_ptr<I_Buffered_Field> empty = Make(kTypeVarBinary);
}

}  // namespace
}  // namespace zel::test
