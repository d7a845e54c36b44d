// The value factory by type code and the number kinds: what each kind reports, the views it
// answers, conversions between kinds, NULL state, Clone and Assign.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors/xException.h"
#include "platform/values/I_Serializable.h"
#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"
#include "tests/support/error_code.h"

namespace zel {
namespace {

// The last argument makes the factory raise an error for a code it does not know, so a test with a
// wrong code stops here instead of going on with an empty pointer. Neither context is given.
smart_ptr<I_Value> Make(uint32_t inType, bool inNullable = false) {
  return internal::CreateValue(inType, inNullable, nullptr, nullptr, true);
}

// One row of the table: the type code and what a freshly made value of that code must report. A
// view of 0 skips the extra view check.
struct KindCase {
  uint32_t mType;
  uint32_t mLength;  // of a fresh value
  const char* mName;
  uint32_t mView;    // a view id it answers besides 2201 and 1901, or 0
};

// Codes 33 and 34 both report the name Enum and differ only in length, 1 byte against 2, so a kind
// cannot be told from its name alone. Length 0 marks the kinds that hold nothing until they are
// given a value.
const KindCase kKinds[] = {
    {2, 1, "Bool", 0},        {3, 1, "Byte", 0},          {4, 2, "Short", 0},
    {5, 2, "UShort", 0},      {6, 4, "Medium", 0},        {7, 4, "UMedium", 0},
    {8, 4, "Long", 0},        {9, 4, "ULong", 0},         {10, 8, "LLong", 0},
    {11, 8, "ULLong", 0},     {12, 4, "Float", 2203},     {13, 8, "Double", 2203},
    {16, 4, "Date", 0},       {17, 4, "Time", 0},         {18, 8, "DateTime", 0},
    {19, 0, "String", 0},     {20, 0, "VarChar", 0},      {21, 0, "FixedBinary", 2202},
    {22, 0, "VarBinary", 2202}, {23, 0, "Blob", 2202},    {24, 0, "Text", 0},
    {25, 0, "Picture", 2202}, {28, 4, "RecID", 0},        {29, 8, "OID", 0},
    {30, 4, "ObjectPtr", 0},  {33, 1, "Enum", 0},         {34, 2, "Enum", 0},
    {37, 8, "Money", 0},      {38, 0, "Variant", 2202},   {39, 0, "Array", 2204},
    {99, 0, "Compound", 2210},
};

// The values are made nullable because that is what makes a fresh one start as NULL; one made
// without the flag starts as not NULL, as NullStateAndSetters shows.
TEST(ValueKindsTest, EachTypeCodeMakesItsKind) {
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.mName);
    smart_ptr<I_Value> value = Make(kind.mType, true);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->get_Type(), kind.mType);
    EXPECT_EQ(value->get_Length(), kind.mLength);
    EXPECT_EQ(value->get_TypeString("").toUtf8(), kind.mName);
    EXPECT_TRUE(value->get_IsNullable());
    EXPECT_TRUE(value->get_IsNull());
    // Asking for the value's own interface must give back the very same address, not merely some
    // non-null pointer.
    EXPECT_EQ(value->QueryInterface(I_Value::kInterfaceId), static_cast<void*>(value.get()));
    EXPECT_NE(value->QueryInterface(I_Serializable::kInterfaceId), nullptr);
    if (kind.mView != 0) {
      EXPECT_NE(value->QueryInterface(kind.mView), nullptr);
    }
    EXPECT_EQ(value->QueryInterface(0xDEAD), nullptr);
  }
}

TEST(ValueKindsTest, CodesWithoutAKind) {
  // These are the gaps in the table up to 39, plus the codes just outside its runs: 0 and 1 below
  // Bool, 40 after Array and 98 before Compound. A kind added for one of them has to leave this
  // list and join kKinds.
  for (uint32_t type : {0u, 1u, 14u, 15u, 26u, 27u, 31u, 32u, 35u, 36u, 40u, 98u}) {
    SCOPED_TRACE(type);
    // The last argument picks how an unknown code fails: false gives an empty pointer, true raises
    // kUnknownValueType.
    EXPECT_FALSE(internal::CreateValue(type, 0, nullptr, nullptr, false));
    EXPECT_EQ(test::ErrorCodeOf([&] { internal::CreateValue(type, 0, nullptr, nullptr, true); }),
              err::kUnknownValueType);
    EXPECT_TRUE(TypeCode2String(type, "").isEmpty());
  }
}

TEST(ValueKindsTest, EnumWithoutTypeIsSixteenBits) {
  smart_ptr<I_Value> enumeration = internal::CreateValue_Enum(nullptr, 1, true);
  EXPECT_EQ(enumeration->get_Type(), kTypeEnum16);
  EXPECT_TRUE(enumeration->get_IsNullable());
}

TEST(ValueKindsTest, MaximumLengthComesFromTheFirstContext) {
  const uint32_t maxLength = 40;
  // The same 40 shows up in different places: a text kind reports it as its character limit, a
  // fixed binary as the bytes it has allocated.
  EXPECT_EQ(internal::CreateValue(19, 0, &maxLength, nullptr, true)->get_MaxChars(), 40u);
  EXPECT_EQ(internal::CreateValue(21, 0, &maxLength, nullptr, true)->get_Allocated(), 40u);
  // A date kind's first context is another object: it is not read.
  const char notALength = 0;
  // The object behind the pointer is a single byte, so reading a 32-bit length through it would
  // run past its end.
  EXPECT_EQ(internal::CreateValue(16, 0, &notALength, nullptr, true)->get_Type(), 16u);
}

TEST(ValueKindsTest, NumbersConvertAndClamp) {
  smart_ptr<I_Value> number = Make(kTypeDouble);
  number->put_Double(1e300);
  // 1e300 is beyond each integer range, so the getters stop at the largest value they can return.
  // The float getter has an infinity to give and returns that.
  EXPECT_EQ(number->get_Long(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(number->get_ULLong(), std::numeric_limits<uint64_t>::max());
  EXPECT_TRUE(std::isinf(number->get_Float()));
  number->put_Double(-2.75);
  // The fraction is cut toward zero, so -2.75 gives -2 and not -3. An unsigned getter has no
  // negative result and stops at 0.
  EXPECT_EQ(number->get_Long(), -2);
  EXPECT_EQ(number->get_ULong(), 0u);
  // NaN has no nearest integer to clamp to, so it reads as 0.
  number->put_Double(std::nan(""));
  EXPECT_EQ(number->get_LLong(), 0);

  smart_ptr<I_Value> small = Make(kTypeShort);
  // Unlike reading a double, storing an integer that is too wide does not clamp: 70000 - 65536
  // leaves 4464, not 32767.
  small->put_Long(70000);  // keeps the low 16 bits, as a cast does
  EXPECT_EQ(small->get_Short(), static_cast<int16_t>(70000));
  smart_ptr<I_Value> flag = Make(kTypeBool);
  // A number other than zero becomes true when stored, so it reads back as 1 and the -5 is gone.
  flag->put_Long(-5);
  EXPECT_TRUE(flag->get_Boolean());
  EXPECT_EQ(flag->get_Long(), 1);
  smart_ptr<I_Value> enumeration = Make(kTypeEnum16);
  enumeration->put_ULong(7);
  EXPECT_EQ(enumeration->get_UShort(), 7u);
}

TEST(ValueKindsTest, NumbersAndText) {
  smart_ptr<I_Value> number = Make(kTypeLLong);
  number->put_String(String("-1234567890123"));
  EXPECT_EQ(number->get_LLong(), -1234567890123);
  EXPECT_EQ(number->get_String(-1).toUtf8(), "-1234567890123");
  // The argument is the largest number of characters to return, with the minus sign counted as
  // one; -1 returns the whole text.
  EXPECT_EQ(number->get_String(3).toUtf8(), "-12");
  smart_ptr<I_Value> text = CreateValueString();
  text->put_Long(42);  // a text value takes a number as its decimal text
  EXPECT_EQ(text->get_String(-1).toUtf8(), "42");
  EXPECT_EQ(text->get_ULong(), 42u);
}

// The NULL flag is kept apart from the data. Storing a number clears the flag, and setting the
// flag leaves the number where it was, so a caller has to check get_IsNull before using what a
// getter returns.
TEST(ValueKindsTest, NullStateAndSetters) {
  smart_ptr<I_Value> value = CreateValueLong();
  EXPECT_TRUE(value->get_IsNull());
  value->put_Long(5);
  EXPECT_FALSE(value->get_IsNull());
  value->put_IsNull(true);
  EXPECT_TRUE(value->get_IsNull());
  EXPECT_EQ(value->get_Long(), 5);  // NULL keeps the data
  smart_ptr<I_Value> strict = Make(kTypeLong, false);
  EXPECT_FALSE(strict->get_IsNull());
  strict->put_IsNull(true);  // what arrives is kept, nullable or not
  EXPECT_TRUE(strict->get_IsNull());
}

TEST(ValueKindsTest, CloneAndAssign) {
  smart_ptr<I_Value> source = CreateValueDouble();
  source->put_Double(2.5);
  source->put_CompareType(3);
  auto* approximate = QueryAs<I_ValueApproximate>(source.get());
  ASSERT_NE(approximate, nullptr);
  approximate->put_Precision(10);
  approximate->put_Scale(2);

  // Clone(false) copies the settings, here the compare type, precision and scale, but not the 2.5,
  // and the copy starts as NULL. Clone(true) brings the number along as well.
  smart_ptr<I_Value> empty = source->Clone(false);
  EXPECT_TRUE(empty->get_IsNull());
  EXPECT_EQ(empty->get_CompareType(), 3u);
  auto* copied = QueryAs<I_ValueApproximate>(empty.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->get_Scale(), 2u);
  smart_ptr<I_Value> full = source->Clone(true);
  EXPECT_FALSE(full->get_IsNull());
  EXPECT_EQ(full->get_Double(), 2.5);

  smart_ptr<I_Value> target = CreateValueLong();
  // Assign keeps the target's own kind and converts into it, so 2.5 arrives in a Long as 2. The
  // NULL state travels too: the full source clears it, and the empty clone sets it again.
  target->Assign(*source);
  EXPECT_EQ(target->get_Long(), 2);
  EXPECT_FALSE(target->get_IsNull());
  target->Assign(*empty);
  EXPECT_TRUE(target->get_IsNull());
}

TEST(ValueKindsTest, CompoundCopiesAreDeep) {
  smart_ptr<ArrayOfSmartPtrs<I_Value>> parts(new ArrayOfSmartPtrs<I_Value>);
  parts->Append(CreateValueLong());
  // An empty slot is legal among the parts. It counts toward the length, which is the number of
  // parts and not of bytes, and it must still be empty in the clone.
  parts->Append(nullptr);
  (*parts)[0]->put_Long(9);
  smart_ptr<I_Value> compound = Make(kTypeCompound);
  auto* view = QueryAs<I_ValueCompound>(compound.get());
  ASSERT_NE(view, nullptr);
  view->put_SubValues(parts);
  EXPECT_EQ(compound->get_Length(), 2u);
  EXPECT_FALSE(compound->get_IsNull());

  smart_ptr<I_Value> copy = compound->Clone(true);
  (*parts)[0]->put_Long(10);
  auto* copyView = QueryAs<I_ValueCompound>(copy.get());
  ASSERT_NE(copyView, nullptr);
  auto copied = copyView->get_SubValues();
  ASSERT_TRUE(copied);
  // A separate array is not enough, because two arrays could still point at the same parts. The
  // original part was set to 10 after the clone was made, so the 9 read next proves that the part
  // itself was copied.
  EXPECT_NE(copied.get(), parts.get());
  EXPECT_EQ((*copied)[0]->get_Long(), 9);
  EXPECT_FALSE((*copied)[1]);
}

}  // namespace
}  // namespace zel
