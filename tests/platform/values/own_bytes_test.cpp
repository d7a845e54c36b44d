// The own bytes of every value kind against bytes written by hand, read back into a fresh
// value of the kind, and the counts that claim more than the frame holds.
#include <gtest/gtest.h>

#include <functional>

#include "platform/values/I_Serializable.h"
#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"
#include "runtime/errors/Errors.h"
#include "tests/support/error_code.h"
#include "tests/support/packet_pair.h"
#include "tests/support/value_cases.h"

namespace zel {
namespace {

using test::Bytes;

smart_ptr<I_Value> Make(uint32_t inType) {
  return internal::CreateValue(inType, 1, nullptr, nullptr, true);
}

I_Serializable& BytesOf(const smart_ptr<I_Value>& inValue) {
  auto* bytes = QueryAs<I_Serializable>(inValue.get());
  if (bytes == nullptr) throw std::logic_error("no own bytes");
  return *bytes;
}

TEST(OwnBytesTest, EachKindWritesAndReadsItsBytes) {
  for (const test::OwnBytesCase& c : test::kOwnBytesCases) {
    SCOPED_TRACE(c.name);
    smart_ptr<I_Value> value = Make(c.type);
    c.set(*value);
    EXPECT_EQ(value->get_Length(), c.length);
    const test::SentParams sent = test::WriteParams([&](I_PacketSnd* p) { BytesOf(value).To(p, true); });
    EXPECT_EQ(sent.params, c.bytes);

    test::ReplyOf reply(c.bytes);
    smart_ptr<I_Value> back = Make(c.type);
    BytesOf(back).From(reply.get(), true);
    EXPECT_EQ(reply.BytesLeft(), 0u);
    EXPECT_EQ(back->get_String(-1).toU16(), value->get_String(-1).toU16());
    EXPECT_EQ(back->get_Length(), value->get_Length());
  }
}

TEST(OwnBytesTest, ReadKeepsTheFormThatArrived) {
  test::ReplyOf reply({0x00, 0x00, 0x00, 0x01, 0x00, 0x41, 0x00});
  smart_ptr<I_Value> text = Make(19);
  text->put_IsSingleByte(true);
  BytesOf(text).From(reply.get(), true);
  EXPECT_FALSE(text->get_IsSingleByte());
  EXPECT_EQ(text->get_String(-1).toU16(), u"A");
}

TEST(OwnBytesTest, LengthBeyondTheFrameIsMalformedAndChangesNothing) {
  smart_ptr<I_Value> bytes = Make(22);
  const char raw[] = {'\x01', '\x02', '\x03'};
  bytes->put_String(raw, raw + 3);
  test::ReplyOf reply({0x00, 0x00, 0x00, 0x05, 0x01, 0x02});  // claims 5, holds 2
  EXPECT_EQ(test::ErrorCodeOf([&] { BytesOf(bytes).From(reply.get(), true); }), err::kMalformedFrame);
  EXPECT_EQ(bytes->get_Length(), 3u);
  // 0xFFFFFFFF bytes are refused before any room is made for them.
  test::ReplyOf huge({0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(test::ErrorCodeOf([&] { BytesOf(bytes).From(huge.get(), true); }), err::kMalformedFrame);
}

}  // namespace
}  // namespace zel
