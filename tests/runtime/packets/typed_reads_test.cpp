// The typed reads: each value from its wire form, the Strings in both forms and in the other
// form than expected, and reads that would pass the end of the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/strings/String.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/PacketRcv.h"
#include "tests/peer/wire_codec.h"
#include "tests/support/memory_stream.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;

// A received reply whose parameters are exactly these bytes.
class Reply {
 public:
  explicit Reply(const Bytes& inParams, bool inWide = false)
      : mStream(new test::MemoryStream), mPacket(mStream.get(), nullptr, nullptr, inWide) {
    peer::Frame frame;
    frame.command = 79;
    frame.params = inParams;
    mStream->Feed(peer::EncodePlain(frame, inWide));
    mPacket.Receive();
  }
  PacketRcv* operator->() { return &mPacket; }
  PacketRcv& operator*() { return mPacket; }
  bool StreamBroken() const { return mStream->IsBroken(); }

 private:
  smart_ptr<test::MemoryStream> mStream;
  PacketRcv mPacket;
};

struct ReadCase {
  const char* name;
  Bytes bytes;
  std::function<void(PacketRcv&)> check;
  uint32_t left = 0;  // bytes still unread afterwards
  bool wide = false;
};

const ReadCase kReads[] = {
    {"bool 2 is true", {0x02}, [](PacketRcv& r) { EXPECT_TRUE(r.ReadBool()); }},
    {"i8 sign-extends", {0xFE}, [](PacketRcv& r) { EXPECT_EQ(int32_t{r.ReadI8()}, -2); }},
    {"u8", {0xFE}, [](PacketRcv& r) { EXPECT_EQ(uint32_t{r.ReadU8()}, 0xFEu); }},
    {"char16 big-endian", {0x00, 0x41}, [](PacketRcv& r) { EXPECT_EQ(r.ReadChar16(), u'A'); }},
    {"i16 sign-extends", {0xFF, 0xFE}, [](PacketRcv& r) { EXPECT_EQ(int32_t{r.ReadI16()}, -2); }},
    {"u16 zero-extends", {0xFF, 0xFE}, [](PacketRcv& r) { EXPECT_EQ(uint32_t{r.ReadU16()}, 0xFFFEu); }},
    {"i32", {0xFF, 0xFF, 0xFF, 0xFE}, [](PacketRcv& r) { EXPECT_EQ(int64_t{r.ReadI32()}, -2); }},
    {"u32", {0x01, 0x02, 0x03, 0x04}, [](PacketRcv& r) { EXPECT_EQ(r.ReadU32(), 0x01020304u); }},
    {"i64", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, [](PacketRcv& r) { EXPECT_EQ(r.ReadI64(), -2); }},
    {"u64", {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08},
     [](PacketRcv& r) { EXPECT_EQ(r.ReadU64(), 0x0102030405060708u); }},
    {"id narrow is not sign-extended", {0xFF, 0xFF, 0xFF, 0xFF},
     [](PacketRcv& r) { EXPECT_EQ(r.ReadId(), 0xFFFFFFFFu); }},
    {"id wide", {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05},
     [](PacketRcv& r) { EXPECT_EQ(r.ReadId(), 0x100000005u); }, 0, true},
    {"float 1.0", {0x3F, 0x80, 0x00, 0x00}, [](PacketRcv& r) { EXPECT_EQ(r.ReadFloat(), 1.0f); }},
    {"double -2.5", {0xC0, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
     [](PacketRcv& r) { EXPECT_EQ(r.ReadDouble(), -2.5); }},
    {"double NaN", {0x7F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
     [](PacketRcv& r) { EXPECT_TRUE(std::isnan(r.ReadDouble())); }},
    {"bytes copied", {0x0A, 0x0B, 0x0C},
     [](PacketRcv& r) {
       uint8_t out[2] = {};
       r.ReadBytes(out, 2);
       EXPECT_EQ(out[0], 0x0A);
       EXPECT_EQ(out[1], 0x0B);
     }, 1},
    {"bytes skipped", {0x0A, 0x0B, 0x0C}, [](PacketRcv& r) { r.ReadBytes(nullptr, 3); }},
    {"empty String leaves the next byte", {0x00, 0x00, 0x00, 0x00, 0x01},
     [](PacketRcv& r) {
       String out;
       r.ReadString(out);
       EXPECT_TRUE(out.isEmpty());
     }, 1},
    {"empty single-byte String leaves the next byte", {0x00, 0x00, 0x00, 0x00, 0x01},
     [](PacketRcv& r) {
       String out;
       r.ReadSingleByteString(out);
       EXPECT_TRUE(out.isEmpty());
     }, 1},
    {"UTF-16 passed over for single-byte only", {0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x00, 0x42, 0x00, 0x07},
     [](PacketRcv& r) {
       String out;
       r.ReadSingleByteString(out);
       EXPECT_TRUE(out.isEmpty());
     }, 1},
    {"stringW writes the terminator after the text", {0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x00, 0xAC, 0x20},
     [](PacketRcv& r) {
       char16_t out[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
       r.ReadStringW(out, 4);
       EXPECT_EQ(out[0], u'A');
       EXPECT_EQ(out[1], u'\u20AC');
       EXPECT_EQ(out[2], 0);
       EXPECT_EQ(out[3], 0xFFFF);
     }},
    {"stringW from single-byte text", {0x00, 0x00, 0x00, 0x02, 0x01, 0x61, 0xE9},
     [](PacketRcv& r) {
       char16_t out[3] = {};
       r.ReadStringW(out, 3);
       EXPECT_EQ(std::u16string(out), u"a\u00E9");
     }},
    {"stringA", {0x00, 0x00, 0x00, 0x03, 0x01, 0x61, 0x62, 0x63},
     [](PacketRcv& r) {
       char out[4] = {'x', 'x', 'x', 'x'};
       r.ReadStringA(out, 4);
       EXPECT_STREQ(out, "abc");
     }},
    {"any form byte but 0 is single-byte", {0x00, 0x00, 0x00, 0x01, 0x02, 0x7A},
     [](PacketRcv& r) {
       char out[2] = {};
       r.ReadStringA(out, 2);
       EXPECT_STREQ(out, "z");
     }},
    {"stringA from UTF-16 text", {0x00, 0x00, 0x00, 0x03, 0x00, 0x41, 0x00, 0xE9, 0x00, 0xAC, 0x20, 0x09},
     [](PacketRcv& r) {
       char out[4] = {};
       r.ReadStringA(out, 4);
       EXPECT_STREQ(out, "A\xE9?");
     }, 1},
    {"empty stringA leaves the buffer", {0x00, 0x00, 0x00, 0x00},
     [](PacketRcv& r) {
       char out[2] = {'x', 'y'};
       r.ReadStringA(out, 0);
       EXPECT_EQ(out[0], 'x');
     }},
    {"new stringA", {0x00, 0x00, 0x00, 0x02, 0x01, 0x68, 0x69},
     [](PacketRcv& r) {
       std::unique_ptr<char[]> text(r.ReadNewStringA());
       EXPECT_STREQ(text.get(), "hi");
     }},
    {"new stringA from UTF-16", {0x00, 0x00, 0x00, 0x01, 0x00, 0x68, 0x00},
     [](PacketRcv& r) {
       std::unique_ptr<char[]> text(r.ReadNewStringA());
       EXPECT_STREQ(text.get(), "h");
     }},
    {"new stringW", {0x00, 0x00, 0x00, 0x01, 0x00, 0xAC, 0x20},
     [](PacketRcv& r) {
       std::unique_ptr<char16_t[]> text(r.ReadNewStringW());
       EXPECT_EQ(std::u16string(text.get()), u"\u20AC");
     }},
    {"new strings of nothing are null", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
     [](PacketRcv& r) {
       EXPECT_EQ(r.ReadNewStringA(), nullptr);
       EXPECT_EQ(r.ReadNewStringW(), nullptr);
     }},
};

TEST(TypedReads, EachValueFromItsWireForm) {
  for (const ReadCase& c : kReads) {
    SCOPED_TRACE(c.name);
    Reply reply(c.bytes, c.wide);
    c.check(*reply);
    EXPECT_EQ(reply->get_BytesLeft(), c.left);
  }
}

TEST(TypedReads, StringKeepsTheFormThatArrived) {
  Reply reply({0x00, 0x00, 0x00, 0x02, 0x01, 0x61, 0x62,          // "ab" single-byte
               0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x00, 0xAC, 0x20});  // "A€" UTF-16
  String text;
  reply->ReadString(text);
  EXPECT_TRUE(text.isSingleByte());
  EXPECT_EQ(text.toUtf8(), "ab");
  reply->ReadString(text);
  EXPECT_FALSE(text.isSingleByte());
  EXPECT_EQ(text.toU16(), u"A\u20AC");
  EXPECT_THROW(reply->ReadSingleByteString(text), xConnectionError);  // nothing left
  EXPECT_EQ(text.toU16(), u"A\u20AC");
}

struct BeyondCase {
  const char* name;
  Bytes bytes;
  std::function<void(PacketRcv&)> read;
};

const BeyondCase kBeyond[] = {
    {"u32 from three bytes", {0x01, 0x02, 0x03}, [](PacketRcv& r) { r.ReadU32(); }},
    {"u8 from nothing", {}, [](PacketRcv& r) { r.ReadU8(); }},
    {"wide id from four bytes", {0x00, 0x00, 0x00, 0x05}, [](PacketRcv& r) { r.ReadId(); }},
    {"bytes beyond", {0x01, 0x02}, [](PacketRcv& r) { r.ReadBytes(nullptr, 3); }},
    {"String length without form byte", {0x00, 0x00, 0x00, 0x01}, [](PacketRcv& r) {
       String out;
       r.ReadString(out);
     }},
    {"String text cut short", {0x00, 0x00, 0x00, 0x03, 0x01, 0x61, 0x62}, [](PacketRcv& r) {
       String out;
       r.ReadString(out);
     }},
    {"UTF-16 length counts two bytes a unit", {0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x00, 0x42},
     [](PacketRcv& r) { delete[] r.ReadNewStringW(); }},
    {"huge single-byte length", {0x7F, 0xFF, 0xFF, 0xFF, 0x01, 0x61},
     [](PacketRcv& r) { delete[] r.ReadNewStringA(); }},
    {"largest UTF-16 length", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x61, 0x00},
     [](PacketRcv& r) { delete[] r.ReadNewStringW(); }},
    {"stringA too long for the buffer", {0x00, 0x00, 0x00, 0x03, 0x01, 0x61, 0x62, 0x63},
     [](PacketRcv& r) {
       char out[3];
       r.ReadStringA(out, 3);
     }},
    {"stringW too long for the buffer", {0x00, 0x00, 0x00, 0x01, 0x00, 0x61, 0x00},
     [](PacketRcv& r) {
       char16_t out[1];
       r.ReadStringW(out, 1);
     }},
};

TEST(TypedReads, ReadsBeyondTheFrameAreRefusedAndMoveNothing) {
  for (const BeyondCase& c : kBeyond) {
    SCOPED_TRACE(c.name);
    Reply reply(c.bytes, std::string_view(c.name).starts_with("wide"));
    try {
      c.read(*reply);
      ADD_FAILURE() << "read beyond the frame";
    } catch (const xConnectionError& e) {
      EXPECT_EQ(e.get_ErrorCode(), err::kMalformedFrame);
    }
    EXPECT_EQ(reply->get_BytesLeft(), c.bytes.size());
    EXPECT_FALSE(reply.StreamBroken());
  }
}

TEST(TypedReads, TheTrailerIsNoParameter) {
  Reply reply({0x01});
  reply->ReadU8();
  EXPECT_THROW(reply->ReadU32(), xConnectionError);  // the four trailer bytes follow
}

TEST(TypedReads, PacketNotYetReceivedHasNothingToRead) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  PacketRcv reply(stream.get(), nullptr, nullptr, false);
  EXPECT_EQ(reply.get_BytesLeft(), 0u);
  EXPECT_THROW(reply.ReadU8(), xConnectionError);
  EXPECT_EQ(reply.get_Property32(), 0u);
  ASSERT_NE(reply.get_TempString(), nullptr);
  EXPECT_TRUE(reply.get_TempString()->isEmpty());
}

}  // namespace
}  // namespace zel
