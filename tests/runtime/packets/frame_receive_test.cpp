// Reply frames as they arrive: plain and compressed frames accepted, malformed ones refused
// with the stream left broken, and the replies owed for abandoned requests.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/compress/ZipCompressor.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/PacketRcv.h"
#include "tests/peer/wire_codec.h"
#include "tests/support/fake_connection.h"
#include "tests/support/memory_stream.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;

// A reply to handle 5 with code 79 (0x4F) at version 888 carrying the u32 0x01020304.
const Bytes kReply = {
    0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x22,  // total 34
    0x03, 0x78,                                      // version 888
    0x00, 0x00, 0x00, 0x05,                          // target 5
    0x00, 0x00, 0x00, 0x4F,                          // code 79
    0x00, 0x07,                                      // reserved, kept as received
    0x00, 0x01, 0x00, 0x00, 0x00, 0x04,              // one parameter of 4 bytes
    0x01, 0x02, 0x03, 0x04,                          // u32
    0xF4, 0xF4, 0xF4, 0xF4,
};

// The code doubles as the single u32 parameter. The plain narrow frame is therefore 34 bytes, as
// kReply is: 26 of header, 4 of parameter and 4 of trailer. The patches in kBadFrames rely on that
// size.
peer::Frame ReplyWithCode(uint32_t inCode) {
  return peer::ParamWriter().U32(inCode).ToFrame(5, inCode);
}

class FrameReceive : public ::testing::Test {
 protected:
  // The reply gets the raw pointer that mStream holds at this moment, so a test that replaces
  // mStream must do so before it calls this.
  PacketRcv Reply(bool inWide = false) { return PacketRcv(mStream.get(), nullptr, mZip, inWide); }

  smart_ptr<test::MemoryStream> mStream{new test::MemoryStream};
  smart_ptr<I_Compressor> mZip{new ZipCompressor};
};

TEST_F(FrameReceive, PlainReplyGivesItsHeaderAndParameters) {
  mStream->Feed(kReply);
  PacketRcv reply = Reply();
  reply.Receive();
  EXPECT_EQ(reply.get_Length(), 34u);
  EXPECT_EQ(reply.get_Version(), 0x378);
  EXPECT_EQ(reply.get_TargetId(), 5u);
  EXPECT_EQ(reply.get_Command(), 79u);
  EXPECT_EQ(reply.get_ParamCount(), 1u);
  EXPECT_EQ(reply.ReadU32(), 0x01020304u);
  EXPECT_EQ(reply.get_BytesLeft(), 0u);
  EXPECT_EQ(mStream->UnreadBytes(), 0u);
  EXPECT_FALSE(mStream->IsBroken());
}

TEST_F(FrameReceive, WideTargetIdTakesEightBytes) {
  // Both ids need more than 32 bits: a reader that kept only the low half would see 5 instead of
  // 0x100000005. The writer, the encoder and the reader must all be told the same width.
  peer::Frame frame = peer::ParamWriter(true).Id(0x100000005).ToFrame(0x0A0B0C0D0E0F1011, 79);
  mStream->Feed(peer::EncodePlain(frame, true));
  PacketRcv reply = Reply(true);
  reply.Receive();
  EXPECT_EQ(reply.get_TargetId(), 0x0A0B0C0D0E0F1011u);
  EXPECT_EQ(reply.ReadId(), 0x100000005u);
}

TEST_F(FrameReceive, FrameCompressedByThePeerIsRead) {
  peer::ParamWriter values;
  for (uint32_t i = 0; i < 3000; ++i) values.U32(i % 97);
  values.StrA("end");
  mStream->Feed(peer::EncodeCompressed(values.ToFrame(5, 79, 0x371), false));
  PacketRcv reply = Reply();
  reply.Receive();
  // The length is that of the unpacked frame, not of the bytes on the wire: 26 of header, 3000
  // times 4 for the numbers, 8 for the string (4 of length, 1 flag byte, 3 characters) and 4 of
  // trailer.
  EXPECT_EQ(reply.get_Length(), 26u + 12000 + 8 + 4);
  EXPECT_EQ(reply.get_Version(), 0x371);
  EXPECT_EQ(reply.get_ParamCount(), 3001u);
  for (uint32_t i = 0; i < 3000; ++i) ASSERT_EQ(reply.ReadU32(), i % 97);
  // Three characters and the terminator fill this buffer exactly.
  char text[4] = {};
  reply.ReadStringA(text, sizeof text);
  EXPECT_STREQ(text, "end");
  EXPECT_EQ(mStream->UnreadBytes(), 0u);
}

TEST_F(FrameReceive, ConnectionGivesCompressorAndHandleWidth) {
  smart_ptr<test::FakeConnection> connection(new test::FakeConnection);
  connection->mWideIds = true;
  connection->mCompressor = smart_ptr<ZipCompressor>(new ZipCompressor);
  peer::ParamWriter values(true);
  // The low 32 bits of i << 33 are zero for each i, so reading four bytes per id, or dropping the
  // upper half, cannot pass.
  for (uint64_t i = 0; i < 300; ++i) values.Id(i << 33);
  mStream->Feed(peer::EncodeCompressed(values.ToFrame(0x100000001, 79), true));
  // Neither a compressor nor a width is passed here. Both have to come from the connection, or the
  // compressed frame with its eight-byte ids could not be read.
  PacketRcv reply(mStream.get(), smart_ptr<I_Connection>(connection.get()));
  reply.Receive();
  EXPECT_EQ(reply.get_TargetId(), 0x100000001u);
  for (uint64_t i = 0; i < 300; ++i) ASSERT_EQ(reply.ReadId(), i << 33);
}

TEST_F(FrameReceive, SavedPositionReadsAgain) {
  mStream->Feed(kReply);
  PacketRcv reply = Reply();
  reply.Receive();
  reply.SavePosition();
  // Parameters carry no type on the wire, so a u16 read takes the first half of the u32. Going
  // back to the saved position must make all four bytes readable again.
  EXPECT_EQ(reply.ReadU16(), 0x0102);
  reply.RestorePosition();
  EXPECT_EQ(reply.ReadU32(), 0x01020304u);
}

// One row of the table: bytes builds the damaged frame when the row is run, and code is the error
// Receive must raise. With wide set the reader expects eight-byte ids, although the frame itself
// was encoded with narrow ones.
struct BadFrame {
  const char* name;
  std::function<Bytes()> bytes;
  uint32_t code;
  bool wide = false;
};

// Offsets used by the patches: magic at 0, total length at 4, version at 8, trailer at 30.
Bytes Plain() { return peer::EncodePlain(ReplyWithCode(79), false); }
// Offsets used by the patches: total length at 4, plain length at 8, compressed length at 12, and
// the end marker in the last 4 bytes. The total is 20 more than the compressed length.
Bytes Packed() { return peer::EncodeCompressed(ReplyWithCode(79), false); }

// Most rows change one field and leave the others true, so that one check alone has to catch it.
// Total 29 is one below the smallest narrow frame of 30 bytes, and 33 one below the smallest wide
// one of 34. The row with a compressed length of 0x10000001 also patches the total to 0x10000015,
// which is 20 more, so the two still agree and only the cap can refuse it. The inner rows wrap a
// damaged plain frame in a sound compressed one.
const BadFrame kBadFrames[] = {
    {"bad magic", [] { return peer::bad::PatchU32(Plain(), 0, 0xF2F2F2F3); }, err::kMalformedFrame},
    {"bad trailer", [] { return peer::bad::PatchU32(Plain(), 30, 0xF4F4F4F5); }, err::kMalformedFrame},
    {"total 29", [] { return peer::bad::PatchU32(Plain(), 4, 29); }, err::kMalformedFrame},
    {"total 33 with wide ids", [] { return peer::bad::PatchU32(Plain(), 4, 33); },
     err::kMalformedFrame, true},
    {"total beyond the cap", [] { return peer::bad::PatchU32(Plain(), 4, 0x10000001); },
     err::kMalformedFrame},
    {"version 889", [] { return peer::bad::PatchU16(Plain(), 8, 0x379); }, err::kVersionTooHigh},
    {"bad end marker", [] { Bytes b = Packed(); return peer::bad::PatchU32(b, b.size() - 4, 0xF6F6F6F7); },
     err::kMalformedFrame},
    {"compressed total one more", [] { Bytes b = Packed(); return peer::bad::PatchU32(b, 4, static_cast<uint32_t>(b.size() + 1)); },
     err::kMalformedFrame},
    {"compressed total one less", [] { Bytes b = Packed(); return peer::bad::PatchU32(b, 4, static_cast<uint32_t>(b.size() - 1)); },
     err::kMalformedFrame},
    {"plain length one less", [] { return peer::bad::PatchU32(Packed(), 8, 33); }, err::kMalformedFrame},
    {"plain length one more", [] { return peer::bad::PatchU32(Packed(), 8, 35); }, err::kMalformedFrame},
    {"plain length beyond the cap", [] { return peer::bad::PatchU32(Packed(), 8, 0x10000001); },
     err::kMalformedFrame},
    {"compressed length beyond the cap", [] { return peer::bad::PatchU32(peer::bad::PatchU32(Packed(), 12, 0x10000001), 4, 0x10000015); },
     err::kMalformedFrame},
    {"inner length differs", [] { return peer::bad::CompressedInnerMismatch(ReplyWithCode(79), false); },
     err::kMalformedFrame},
    {"damaged zlib stream", [] { return peer::bad::CompressedDamaged(ReplyWithCode(79), false); },
     err::kMalformedFrame},
    {"inner version 889", [] { return peer::WrapCompressed(peer::bad::PatchU16(Plain(), 8, 0x379)); },
     err::kVersionTooHigh},
    {"inner bad trailer", [] { return peer::WrapCompressed(peer::bad::PatchU32(Plain(), 30, 0)); },
     err::kMalformedFrame},
    {"inner bad magic", [] { return peer::WrapCompressed(peer::bad::PatchU32(Plain(), 0, 0xF5F5F5F5)); },
     err::kMalformedFrame},
};

TEST_F(FrameReceive, MalformedFramesAreRefusedAndBreakTheStream) {
  for (const BadFrame& bad : kBadFrames) {
    SCOPED_TRACE(bad.name);
    // Each row leaves its stream broken, so the next one needs a new stream, set before Reply()
    // takes the pointer.
    mStream = smart_ptr<test::MemoryStream>(new test::MemoryStream);
    mStream->Feed(bad.bytes());
    PacketRcv reply = Reply(bad.wide);
    try {
      reply.Receive();
      // This failure does not end the test, so the remaining rows still run. An exception of
      // another type is not caught here and ends the whole test.
      ADD_FAILURE() << "accepted";
    } catch (const xConnectionError& e) {
      EXPECT_EQ(e.get_ErrorCode(), bad.code);
    }
    EXPECT_TRUE(mStream->IsBroken());
    // A refused frame must offer no parameters, even when its bytes had already been read or
    // unpacked.
    EXPECT_EQ(reply.get_BytesLeft(), 0u);
  }
}

TEST_F(FrameReceive, RefusedLengthsReadNothingFurther) {
  // The refusal has to come from the first 10 bytes, which leaves 24 of the 34 unread. A reader
  // that trusted the length would wait for nearly 4 GB that never come.
  mStream->Feed(peer::bad::PatchU32(Plain(), 4, 0xFFFFFFFF));
  EXPECT_THROW(Reply().Receive(), xConnectionError);
  EXPECT_EQ(mStream->UnreadBytes(), Plain().size() - 10);  // magic, length and version taken
  mStream = smart_ptr<test::MemoryStream>(new test::MemoryStream);
  mStream->Feed(peer::bad::PatchU16(Plain(), 8, 0x379));
  EXPECT_THROW(Reply().Receive(), xConnectionError);
  EXPECT_EQ(mStream->UnreadBytes(), Plain().size() - 10);
}

// The highest version accepted; the table above has 889, one more, refused.
TEST_F(FrameReceive, Version888IsAccepted) {
  mStream->Feed(peer::EncodePlain(ReplyWithCode(79), false));  // the peer's default is 0x378
  PacketRcv reply = Reply();
  reply.Receive();
  EXPECT_EQ(reply.get_Version(), 0x378);
}

TEST_F(FrameReceive, CompressedFrameWithoutCompressorIsMalformed) {
  mStream->Feed(Packed());
  // The frame itself is sound, so the missing compressor is the only ground for refusing it.
  PacketRcv reply(mStream.get(), nullptr, nullptr, false);
  try {
    reply.Receive();
    FAIL() << "accepted";
  } catch (const xConnectionError& e) {
    EXPECT_EQ(e.get_ErrorCode(), err::kMalformedFrame);
  }
  EXPECT_TRUE(mStream->IsBroken());
}

TEST_F(FrameReceive, FrameCutShortBreaksTheStream) {
  // The bytes run out inside the frame, which is the stream's failure and not a malformed frame;
  // hence xStreamError here instead of xConnectionError.
  mStream->Feed(peer::bad::Truncated(Plain(), 20));
  try {
    Reply().Receive();
    FAIL() << "accepted";
  } catch (const xStreamError& e) {
    EXPECT_EQ(e.get_ErrorCode(), err::kShortReceive);
  }
  EXPECT_TRUE(mStream->IsBroken());
}

TEST_F(FrameReceive, OwedRepliesAreDroppedBeforeTheOwnOne) {
  // Two replies are owed, so 101 and 102 are skipped and 103 is this call's own. The middle one is
  // compressed because skipping has to cope with both kinds of frame.
  mStream->SetPendingReplies(2);
  mStream->Feed(peer::EncodePlain(ReplyWithCode(101), false));
  mStream->Feed(peer::EncodeCompressed(ReplyWithCode(102), false));
  mStream->Feed(peer::EncodePlain(ReplyWithCode(103), false));
  PacketRcv reply = Reply();
  reply.Receive();
  EXPECT_EQ(reply.get_Command(), 103u);
  EXPECT_EQ(mStream->PendingReplies(), 0u);
  EXPECT_EQ(mStream->UnreadBytes(), 0u);
}

TEST_F(FrameReceive, TimeOutOnTheMagicLeavesTheReplyOwed) {
  // The first Receive meets the time-out before any byte has come, so its reply becomes the one
  // owed. The second Receive then skips 101 as that late reply and returns 102.
  mStream->FeedTimeout();
  mStream->Feed(peer::EncodePlain(ReplyWithCode(101), false));  // the late reply
  mStream->Feed(peer::EncodePlain(ReplyWithCode(102), false));  // the next request's reply
  try {
    Reply().Receive();
    FAIL() << "no time-out";
  } catch (const xStreamError& e) {
    EXPECT_EQ(e.get_ErrorCode(), err::kReceive);
  }
  EXPECT_EQ(mStream->PendingReplies(), 1u);
  // No byte of a frame was taken, so the next read still starts at a frame's beginning and the
  // stream stays usable.
  EXPECT_FALSE(mStream->IsBroken());

  PacketRcv next = Reply();
  next.Receive();
  EXPECT_EQ(next.get_Command(), 102u);
}

TEST_F(FrameReceive, TimeOutAfterTheMagicBreaksTheStream) {
  // Once the magic has been taken, a later read would start in the middle of the frame. The stream
  // must therefore be broken, and no reply is counted as owed.
  mStream->Feed({0xF2, 0xF2, 0xF2, 0xF2});
  mStream->FeedTimeout();
  EXPECT_THROW(Reply().Receive(), xStreamError);
  EXPECT_EQ(mStream->PendingReplies(), 0u);
  EXPECT_TRUE(mStream->IsBroken());
}

TEST_F(FrameReceive, TimeOutOnAnOwedReplyOwesOneMore) {
  // The time-out strikes while the owed reply is awaited, so that one stays owed and this call's
  // own joins it: 1 becomes 2.
  mStream->SetPendingReplies(1);
  mStream->FeedTimeout();
  EXPECT_THROW(Reply().Receive(), xStreamError);
  EXPECT_EQ(mStream->PendingReplies(), 2u);  // the reply still owed and this call's own
  EXPECT_FALSE(mStream->IsBroken());
}

TEST_F(FrameReceive, PeerClosedBeforeTheMagicBreaksTheStream) {
  try {
    // Nothing was fed, not even a time-out, so the stream reports a closed peer. No late reply can
    // follow from there, which is why none is counted as owed.
    Reply().Receive();
    FAIL() << "read from nothing";
  } catch (const xStreamError& e) {
    EXPECT_EQ(e.get_ErrorCode(), err::kPeerClosed);
  }
  EXPECT_EQ(mStream->PendingReplies(), 0u);
  EXPECT_TRUE(mStream->IsBroken());
}

}  // namespace
}  // namespace zel
