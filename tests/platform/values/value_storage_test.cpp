// Text and binary values: the form text is held in, the raw block that Text fields and
// bindings use, and bytes in and out of binary values.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"

namespace zel {
namespace {

// The value takes the form of the text it is handed, so one object switches between UTF-16 and
// single bytes from call to call. Length counts characters in both forms.
TEST(TextValueTest, KeepsTheFormItIsGiven) {
  smart_ptr<I_Value> text = CreateValueString();
  text->put_String(u"\u0100bc", nullptr);
  EXPECT_FALSE(text->get_IsSingleByte());
  EXPECT_EQ(text->get_Length(), 3u);
  EXPECT_EQ(text->get_String(-1).toU16(), u"\u0100bc");
  text->put_String("xy\xE9", nullptr);
  EXPECT_TRUE(text->get_IsSingleByte());
  EXPECT_EQ(text->get_String(-1).toU16(), u"xy\u00E9");
  const char range[] = "abcdef";
  // The second pointer is one past the last character, so offsets 1 to 3 are taken, giving bcd. A
  // null end, as in the calls above, reads up to the terminator.
  text->put_String(range + 1, range + 4);
  EXPECT_EQ(text->get_String(-1).toUtf8(), "bcd");
  EXPECT_EQ(text->get_String(2).toUtf8(), "bc");
  text->put_String(String(u"wide \u20AC"));
  EXPECT_FALSE(text->get_IsSingleByte());
  EXPECT_EQ(text->get_Length(), 6u);
}

TEST(TextValueTest, SingleByteFlagConvertsWhatItHolds) {
  smart_ptr<I_Value> text = CreateValueString();
  text->put_IsSingleByte(true);
  EXPECT_TRUE(text->get_IsSingleByte());
  text->put_String(u"caf\u00E9 \u20AC", nullptr);
  // The UTF-16 text just stored has switched the value back to the wide form, so this second call
  // has something to convert. The euro sign finds no single-byte character and becomes a question
  // mark.
  text->put_IsSingleByte(true);
  EXPECT_EQ(std::string(text->begin(), 6), "caf\xE9 ?");
  // Widening again cannot bring the euro sign back: the first conversion has already replaced it.
  text->put_IsSingleByte(false);
  EXPECT_EQ(text->get_String(-1).toU16(), u"caf\u00E9 ?");
  EXPECT_FALSE(text->get_IsNull());
}

// The order matters: put_Allocated makes the room, the caller copies straight into begin(), and
// put_ByteLength then tells the value how much of the block is text. That last call also clears
// NULL, even for a length of 0.
TEST(TextValueTest, RawBlockAsTextFieldsUseIt) {
  smart_ptr<I_Value> text = CreateValueString();
  text->put_IsSingleByte(true);
  EXPECT_EQ(text->get_Allocated(), 0u);
  text->put_Allocated(5);
  std::memcpy(text->begin(), "hello", 5);
  text->put_ByteLength(5);
  EXPECT_FALSE(text->get_IsNull());
  EXPECT_EQ(text->get_String(-1).toUtf8(), "hello");
  EXPECT_EQ(text->begin()[5], 0);  // terminated
  text->put_Allocated(3);          // keeps what fits
  EXPECT_EQ(text->get_String(-1).toUtf8(), "hel");
  text->put_ByteLength(0);
  EXPECT_EQ(text->get_Length(), 0u);
  EXPECT_FALSE(text->get_IsNull());  // empty, not NULL

  smart_ptr<I_Value> wide = CreateValueString();
  // Room for three two-byte units and two bytes more. Of the byte length 7 given below, 7 / 2 = 3
  // whole units count.
  wide->put_Allocated(2 * 3 + 2);
  const char16_t units[] = u"abc";
  std::memcpy(wide->begin(), units, 6);
  wide->put_ByteLength(7);  // an odd byte count drops the half unit
  EXPECT_EQ(wide->get_String(-1).toU16(), u"abc");
}

TEST(BinaryValueTest, BytesInAndOut) {
  smart_ptr<I_Value> bytes = CreateValueFixedBinary(true, 8);
  EXPECT_EQ(bytes->get_Allocated(), 8u);
  auto* binary = QueryAs<I_ValueBinary>(bytes.get());
  ASSERT_NE(binary, nullptr);
  // The leading zero byte shows that the count decides the length, not a terminator.
  const char data[] = {'\x00', '\x01', '\xFF'};
  binary->put_Data(data, 3);
  EXPECT_FALSE(bytes->get_IsNull());
  EXPECT_EQ(bytes->get_Length(), 3u);
  // Filled with 9 so that a write past the three bytes held would show in the last element,
  // although four were asked for.
  char out[4] = {9, 9, 9, 9};
  EXPECT_EQ(binary->get_Data(out, 4), 3u);
  EXPECT_EQ(std::memcmp(out, data, 3), 0);
  EXPECT_EQ(out[3], 9);
  // Without a buffer nothing is copied, but the count that would have been is still returned.
  EXPECT_EQ(binary->get_Data(nullptr, 2), 2u);

  const char range[] = "key-bytes";
  bytes->put_String(range, range + 3);  // a binding's byte range
  EXPECT_EQ(bytes->get_String(-1).toUtf8(), "key");
  // A null source empties the value whatever count comes with it.
  binary->put_Data(nullptr, 5);
  EXPECT_EQ(bytes->get_Length(), 0u);

  smart_ptr<I_Value> copy = CreateValueFixedBinary();
  binary->put_Data(data, 3);
  copy->Assign(*bytes);
  EXPECT_EQ(copy->get_Length(), 3u);
}

TEST(BinaryValueTest, ArrayParametersAndClone) {
  smart_ptr<I_Value> array = internal::CreateValue(kTypeArray, 1, nullptr, nullptr, true);
  auto* parameters = QueryAs<I_ValueArray>(array.get());
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->get_Property4(), 0u);
  parameters->put_Property4(3);
  parameters->put_Property6(4);
  array->put_IsSingleByte(true);
  // The array parameters and the single-byte flag are settings rather than data, so they survive a
  // clone that leaves the data behind and is NULL.
  smart_ptr<I_Value> copy = array->Clone(false);
  auto* copied = QueryAs<I_ValueArray>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->get_Property4(), 3u);
  EXPECT_EQ(copied->get_Property6(), 4u);
  EXPECT_TRUE(copy->get_IsSingleByte());
  EXPECT_TRUE(copy->get_IsNull());
}

}  // namespace
}  // namespace zel
