// The cached-property setters: those that make the value object anew (nullable, maximum
// length, array parameters) and those that only store; and what each kind's Init makes.
#include <gtest/gtest.h>

#include "tests/fields/field_fixture.h"

namespace zel::test {
namespace {

// The null bits exist only while the field is nullable, one per row. The rows are allocated first,
// so turning nullable on has to size the bits from the four rows already there.
TEST_F(FieldTest, NullableRebuildsTheValueOnlyWhenItChanges) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  auto* object = As<OC_OField<OC_Long_BufferedPolicy>>(field.get());
  field->AllocateRows(4);
  EXPECT_EQ(object->NullBits(), nullptr);

  // Holding the old value keeps it alive, so a rebuilt value can't land on the same address and
  // pass for the old one. The other tests here that compare value pointers rely on this too.
  smart_ptr<I_Value> before = field->get_Value();
  field->put_CachedNullable(false);
  EXPECT_EQ(field->get_Value(), before);

  field->put_CachedNullable(true);
  EXPECT_NE(field->get_Value(), before);
  EXPECT_TRUE(field->get_Value()->get_IsNullable());
  // An assertion, not an expectation, because the next lines dereference the bits.
  ASSERT_NE(object->NullBits(), nullptr);
  EXPECT_EQ(object->NullBits()->get_BitCount(), 4u);
  // The count is 4 while the set is empty, so empty speaks of the bits and not of their number: no
  // existing row turns null when the field becomes nullable.
  EXPECT_TRUE(object->NullBits()->get_IsEmpty());

  before = field->get_Value();
  field->put_CachedNullable(true);
  EXPECT_EQ(field->get_Value(), before);

  // Going back also rebuilds the value and drops the bits, so a NullBits pointer must not be kept
  // across this setter.
  field->put_CachedNullable(false);
  EXPECT_NE(field->get_Value(), before);
  EXPECT_FALSE(field->get_Value()->get_IsNullable());
  EXPECT_EQ(object->NullBits(), nullptr);
}

// The field starts with a maximum length of 0, so storing 0 is no change and keeps the value.
// Storing 40 is one, and the new value and the field must then both report 40.
TEST_F(FieldTest, MaximumLengthRebuildsTheValueOnlyWhenItChanges) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeString);
  smart_ptr<I_Value> before = field->get_Value();
  field->put_CachedMaxLength(0);
  EXPECT_EQ(field->get_Value(), before);
  field->put_CachedMaxLength(40);
  EXPECT_NE(field->get_Value(), before);
  EXPECT_EQ(field->get_Value()->get_MaxChars(), 40u);
  EXPECT_EQ(field->get_MaxLength(), 40u);
}

// The value keeps its own copy of the maximum length: it stays right after the field is gone.
TEST_F(FieldTest, AValueOutlivesItsFieldWithItsOwnMaximumLength) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVarChar);
  field->put_CachedMaxLength(12);
  smart_ptr<I_Value> value = field->get_Value();
  // AddRef returns the new count: one for the smart pointer and one just taken make 2, so the
  // value adds none. The text is printed only when the count differs.
  EXPECT_EQ(field->AddRef(), 2u) << "the value holds a reference to its field";
  // Gives back the reference taken by the check above. With it outstanding, the reset would not
  // destroy the field and the last expectation would prove nothing.
  field->Release();
  field.reset();
  EXPECT_EQ(value->get_MaxChars(), 12u);
}

// The first argument shows up as property 4 of the array view and the second as property 6. Unlike
// the nullable and length setters, this one doesn't compare with what is stored, so a value
// fetched before any call to it is out of date afterwards.
TEST_F(FieldTest, ArrayParametersAlwaysRebuildTheValue) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeArray);
  auto* object = As<OC_OArray<OC_Array_BufferedPolicy>>(field.get());
  field->put_CachedArrayParameters(5, 7);
  ASSERT_NE(object->ArrayView(), nullptr);
  EXPECT_EQ(object->ArrayView()->get_Property4(), 5u);
  EXPECT_EQ(object->ArrayView()->get_Property6(), 7u);

  smart_ptr<I_Value> before = field->get_Value();
  field->put_CachedArrayParameters(0, 0);
  smart_ptr<I_Value> first = field->get_Value();
  EXPECT_NE(first, before);
  field->put_CachedArrayParameters(0, 0);  // both were 0 already
  smart_ptr<I_Value> second = field->get_Value();
  EXPECT_NE(second, first);
  EXPECT_EQ(object->ArrayView()->get_Property6(), 0u);
  EXPECT_EQ(object->ArrayView()->get_Property4(), 0u);  // as the value factory made it
  // The object caches typed views of its value. After a rebuild they must point into the new
  // value, or they would still refer to the replaced one.
  EXPECT_EQ(QueryAs<I_ValueArray>(second.get()), object->ArrayView());
  EXPECT_EQ(QueryAs<I_ValueBinary>(second.get()), object->BinaryView());
}

// One value pointer is taken before all the setters and compared once after them, so a rebuild by
// any of them would show.
TEST_F(FieldTest, TheOtherSettersOnlyStore) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  smart_ptr<I_Value> before = field->get_Value();
  smart_ptr<I_Value> defaultValue = internal::CreateValue(kTypeLong, 1, nullptr, nullptr, true);
  field->put_CachedName(String("Amount"));
  field->put_CachedIsMethod(true);
  field->put_CachedIndexed(true);
  field->put_CachedUnique(true);
  field->put_CachedID(9);
  // Wider than 32 bits on purpose: a setter or getter that narrowed it would give back 0x23456789.
  field->put_CachedStorageSize(0x123456789);
  field->put_CachedStringFlag(true);
  field->put_CachedDefaultValue(defaultValue);
  field->put_CachedDefaultExpression(String("1 + 1"));
  field->put_CachedProperty47(3);
  // Goes in unsigned and is read back signed from the same 32 bits, so 0xFFFFFFFE comes out as -2
  // below.
  field->put_CachedProperty48(0xFFFFFFFE);
  EXPECT_EQ(field->get_Value(), before);
  EXPECT_EQ(field->get_Name().toUtf8(), "Amount");
  EXPECT_TRUE(field->get_IsMethod());
  EXPECT_TRUE(field->get_IsTouched());
  EXPECT_TRUE(field->get_Indexed());
  EXPECT_TRUE(field->get_Unique());
  EXPECT_EQ(field->get_ID(), 9u);
  EXPECT_EQ(field->get_StorageSize(), 0x123456789u);
  EXPECT_EQ(field->get_DefaultValue(), defaultValue);
  EXPECT_EQ(field->get_DefaultExpression().toUtf8(), "1 + 1");
  EXPECT_EQ(field->get_Property47(), 3u);
  EXPECT_EQ(field->get_Property48(), -2);
}

TEST_F(FieldTest, TheStringFlagIsKeptByTextKindsOnly) {
  smart_ptr<I_Buffered_Field> text = Make(kTypeText);
  text->put_CachedStringFlag(true);
  EXPECT_TRUE(As<OC_OText<OC_Text_BufferedPolicy>>(text.get())->CachedStringFlag());
}

// Init can run again on a field that already has a value: it replaces that value instead of
// reusing it, so pointers from before the call are stale.
TEST_F(FieldTest, InitMakesANewValueAndDropsTheOldCopy) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  smart_ptr<I_Value> before = field->get_Value();
  field->Init(nullptr, true, String());
  EXPECT_NE(field->get_Value(), before);
  EXPECT_EQ(As<OC_OField<OC_Long_BufferedPolicy>>(field.get())->OldValue(), nullptr);
}

TEST_F(FieldTest, TextValuesAreSingleByteWhenTheConnectionsTextIs) {
  for (bool singleByte : {true, false}) {
    // Set before the fields of this turn are made, because each value takes the setting from the
    // connection when it is created.
    mConnection->mSingleByte = singleByte;
    for (uint32_t code : {kTypeString, kTypeVarChar, kTypeText, kTypeVariant, kTypeArray}) {
      EXPECT_EQ(Make(code)->get_Value()->get_IsSingleByte(), singleByte) << code;
    }
    // The counterpart: a binary value stays not single-byte under both settings, so the flag isn't
    // simply copied to every kind.
    EXPECT_FALSE(Make(kTypeVarBinary)->get_Value()->get_IsSingleByte());
  }
}

TEST_F(FieldTest, TheBlobPartTakesTheLocalOnlyFlag) {
  smart_ptr<I_Buffered_Field> picture = Make(kTypePicture);
  EXPECT_TRUE(As<OC_OPicture<OC_Picture_BufferedPolicy>>(picture.get())->get_BlobLocalOnly());
  // The same object is initialized again with false, which shows that the BLOB part follows the
  // argument of the latest Init and doesn't keep the flag it was first given.
  picture->Init(nullptr, false, String());
  EXPECT_FALSE(As<OC_OPicture<OC_Picture_BufferedPolicy>>(picture.get())->get_BlobLocalOnly());
  smart_ptr<I_Buffered_Field> text = Make(kTypeText);
  EXPECT_TRUE(As<OC_OText<OC_Text_BufferedPolicy>>(text.get())->get_BlobLocalOnly());
}

// A local-only approximate field asks the server nothing (this connection has none to ask)
// and keeps the value factory's precision and scale.
TEST_F(FieldTest, ALocalOnlyApproximateFieldMakesNoRequest) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeDouble);
  auto* view = As<OC_OApproximate<OC_Double_BufferedPolicy>>(field.get())->ApproximateView();
  ASSERT_NE(view, nullptr);
  // A value straight from the factory serves as the yardstick, so the test holds whatever default
  // precision and scale the factory chooses.
  smart_ptr<I_Value> fresh = internal::CreateValue(kTypeDouble, 0, nullptr, nullptr, true);
  EXPECT_EQ(view->get_Precision(), QueryAs<I_ValueApproximate>(fresh.get())->get_Precision());
  EXPECT_EQ(view->get_Scale(), QueryAs<I_ValueApproximate>(fresh.get())->get_Scale());
}

// The value holds no reference to the owner's database, so neither keeps the other alive.
TEST_F(FieldTest, AValueTakesNoReferenceOnTheDatabase) {
  smart_ptr<FakeDatabase> database(new FakeDatabase);
  smart_ptr<FakeTable> table(new FakeTable(smart_ptr<I_Database>(database.get())));
  // AddRef returns the count with its own reference included, so subtracting 1 gives the count as
  // it stood. The Release that follows restores it.
  const uint32_t before = database->AddRef() - 1;
  database->Release();
  const smart_ptr<I_Connection> connection(mConnection.get());
  for (uint32_t code : {kTypeDate, kTypeTime, kTypeDateTime, kTypeMoney, kTypeVariant, kTypeArray}) {
    // Each field goes at the end of its turn, so the count compared after the loop shows whether
    // any of the six kinds left a reference behind.
    smart_ptr<I_Buffered_Field> field = table->MakeField(connection, code);
    EXPECT_EQ(field->get_Value()->get_Type(), code);
  }
  EXPECT_EQ(database->AddRef() - 1, before);
  database->Release();
}

// This connection has no streams: any request would raise, so answers prove that none went.
TEST_F(FieldTest, ALocalOnlyTextFieldAnswersItsLocalizableSlotsItself) {
  for (uint32_t code : {kTypeString, kTypeVarChar, kTypeText}) {
    smart_ptr<I_Buffered_Field> field = Make(code);
    auto* localizable = static_cast<I_Localizable*>(field->QueryInterface(I_Localizable::kInterfaceId));
    ASSERT_NE(localizable, nullptr);
    EXPECT_EQ(localizable->get_ParentLocalizable(), nullptr);
    EXPECT_EQ(localizable->get_Property6(), nullptr);
    EXPECT_EQ(localizable->get_Attribute(3), -1);
    EXPECT_TRUE(localizable->get_Property11().isEmpty());
    EXPECT_EQ(localizable->get_TextEncoding().toUtf8(), "UTF-16");
    EXPECT_FALSE(localizable->get_Property18());
    EXPECT_FALSE(localizable->get_Property21(1));
    EXPECT_FALSE(localizable->get_Property24());
    // The setters have no expectation of their own: returning without raising is the result. They
    // come after the getters, which therefore answer for a field on which nothing was set.
    localizable->put_Attribute(3, 4);
    localizable->put_Property6("x");
    localizable->put_Property11(String("x"));
    localizable->put_TextEncoding("UTF-8");
    localizable->put_ParentLocalizable(nullptr, true);
  }
}

}  // namespace
}  // namespace zel::test
