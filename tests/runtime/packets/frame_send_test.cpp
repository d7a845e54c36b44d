// Request frames as they leave: the header, the patched lengths, plain or compressed sending,
// header-less packets, and a frame too long to state.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/errors/Errors.h"
#include "runtime/packets/PacketSnd.h"
#include "tests/peer/wire_codec.h"
#include "tests/support/fake_connection.h"
#include "tests/support/memory_stream.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;

class FrameSend : public ::testing::Test {
 protected:
  smart_ptr<test::MemoryStream> mStream{new test::MemoryStream};
  smart_ptr<I_Compressor> mZip{new ZipCompressor};
};

TEST_F(FrameSend, RequestWithoutParametersIsThirtyBytes) {
  // Without a connection, the version, the handle width and the compressor come from the
  // arguments. A null compressor means the frame goes out plain.
  PacketSnd request(mStream.get(), 5, 0x24DE7490, nullptr, nullptr, 0x378, false);
  request.Send();
  const Bytes expected = {
      0xF2, 0xF2, 0xF2, 0xF2,  // plain frame
      0x00, 0x00, 0x00, 0x1E,  // total length 30
      0x03, 0x78,              // version 888
      0x00, 0x00, 0x00, 0x05,  // target id 5
      0x24, 0xDE, 0x74, 0x90,  // method id
      0x00, 0x00,              // reserved
      0x00, 0x00,              // parameter count
      0x00, 0x00, 0x00, 0x00,  // payload length
      0xF4, 0xF4, 0xF4, 0xF4,  // trailer
  };
  EXPECT_EQ(mStream->Sent(), expected);
  EXPECT_EQ(mStream->Flushes(), 1u);
}

TEST_F(FrameSend, WideHandlesMakeTheSameRequestThirtyFourBytes) {
  // Only the width flag differs from the test above. The target grows by 4 bytes and the stated
  // total has to follow, from 0x1E to 0x22.
  PacketSnd request(mStream.get(), 5, 0x24DE7490, nullptr, nullptr, 0x378, true);
  request.Send();
  const Bytes expected = {
      0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x22, 0x03, 0x78,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05,  // target id 5 as u64
      0x24, 0xDE, 0x74, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0xF4, 0xF4, 0xF4, 0xF4,
  };
  EXPECT_EQ(mStream->Sent(), expected);
}

TEST_F(FrameSend, SendPatchesCountAndPayloadLength) {
  PacketSnd request(mStream.get(), 7, 0x11223344, nullptr, nullptr, 0x352, false);
  request.PutU8(0xAA);
  // With 0xFFFFFFFF as its length the string is measured up to its terminator, so 3 is what gets
  // sent. It takes 8 bytes: 4 of length, 1 flag byte and 3 characters. With the u8 that makes 9
  // bytes of payload and 30 + 9 = 39 in all.
  request.PutStringA("abc", 0xFFFFFFFF);
  request.Send();
  const Bytes expected = {
      0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x27,  // total 39
      0x03, 0x52, 0x00, 0x00, 0x00, 0x07, 0x11, 0x22, 0x33, 0x44,
      0x00, 0x00,              // reserved
      0x00, 0x02,              // two parameters
      0x00, 0x00, 0x00, 0x09,  // nine bytes of them
      0xAA,                                            // u8
      0x00, 0x00, 0x00, 0x03, 0x01, 0x61, 0x62, 0x63,  // String "abc"
      0xF4, 0xF4, 0xF4, 0xF4,
  };
  EXPECT_EQ(mStream->Sent(), expected);
}

TEST_F(FrameSend, ConnectionGivesVersionHandleWidthAndCompressor) {
  smart_ptr<test::FakeConnection> connection(new test::FakeConnection);
  connection->mProtocolVersion = 0x365;
  connection->mServerVersion = 0x390;  // the header carries the protocol level, not this
  connection->mWideIds = true;
  connection->mCompressor = smart_ptr<ZipCompressor>(new ZipCompressor);
  PacketSnd request(mStream.get(), 0x0102030405060708, 3, smart_ptr<I_Connection>(connection.get()));
  // 2000 bytes put the frame above the 1024 at which compression begins; a smaller one would go
  // out plain and show nothing about the compressor.
  request.PutBytes(Bytes(2000, 0x41).data(), 2000);
  request.Send();
  ASSERT_EQ(mStream->Sent().at(0), 0xF5);  // compressed with the connection's compressor
  const peer::Decoded sent = peer::Decode(mStream->Sent(), true);
  EXPECT_EQ(sent.frame.version, 0x365);
  EXPECT_EQ(sent.frame.target, 0x0102030405060708u);
  EXPECT_EQ(sent.frame.command, 3u);
}

// A frame of size bytes: header, one raw parameter, trailer.
void PutFrameOf(PacketSnd& ioRequest, uint32_t inSize) {
  // The 30 bytes are 26 of header and 4 of trailer with narrow ids. inSize must not be below 30,
  // as the unsigned subtraction would wrap to a huge size.
  const Bytes fill(inSize - 30, 0x5A);
  // fill is gone when this function returns, so the request must hold its own copy of the bytes by
  // the time of Send.
  ioRequest.PutBytes(fill.data(), static_cast<uint32_t>(fill.size()));
}

TEST_F(FrameSend, UpTo1024BytesGoPlainAbove1024Compressed) {
  struct Case { uint32_t size; bool compressor; uint8_t firstByte; };
  // The limit applies to the whole plain frame, not to its payload: 1025 bytes with 995 of payload
  // is the smallest that is compressed. Without a compressor the same frame goes out plain.
  const Case cases[] = {{1024, true, 0xF2}, {1025, true, 0xF5}, {1025, false, 0xF2},
                        {70000, true, 0xF5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // Empties what earlier rows sent, so that byte 0 below is the first byte of this row's frame.
    mStream->Clear();
    PacketSnd request(mStream.get(), 9, 0x77, nullptr, c.compressor ? mZip : nullptr, 0x378,
                      false);
    PutFrameOf(request, c.size);
    request.Send();
    ASSERT_EQ(mStream->Sent().at(0), c.firstByte);
    const peer::Decoded sent = peer::Decode(mStream->Sent(), false);
    EXPECT_EQ(sent.compressed, c.firstByte == 0xF5);
    // The decoder used up every byte sent, so nothing stray follows the frame.
    EXPECT_EQ(sent.size, mStream->Sent().size());
    EXPECT_EQ(sent.frame.target, 9u);
    EXPECT_EQ(sent.frame.paramCount, 1u);
    EXPECT_EQ(sent.frame.payloadLength, c.size - 30);
    EXPECT_EQ(sent.frame.params, Bytes(c.size - 30, 0x5A));
  }
}

TEST_F(FrameSend, OneCompressorServesFrameAfterFrame) {
  for (int round = 0; round < 3; ++round) {
    mStream->Clear();
    // The same mZip serves all three rounds, so anything it kept from one frame would spoil the
    // next. Each frame has 1600 bytes of numbers, enough to be compressed, and the factor round +
    // 1 makes the contents differ.
    PacketSnd request(mStream.get(), 1, 2, nullptr, mZip, 0x378, false);
    for (uint32_t i = 0; i < 400; ++i) request.PutU32(i * (round + 1));
    request.Send();
    const peer::Decoded sent = peer::Decode(mStream->Sent(), false);
    ASSERT_TRUE(sent.compressed);
    peer::ParamReader values(sent.frame.params);
    for (uint32_t i = 0; i < 400; ++i) ASSERT_EQ(values.U32(), i * (round + 1));
  }
}

TEST_F(FrameSend, HeaderlessPacketWaitsForRestart) {
  PacketSnd abort(mStream.get(), nullptr, nullptr, 0x378, false);
  // The unary plus turns each lambda into a plain function pointer. The braced list needs elements
  // of one type, and two lambdas never share theirs.
  for (auto step : {+[](PacketSnd& p) { p.Send(); }, +[](PacketSnd& p) { p.PutU32(1); }}) {
    try {
      step(abort);
      ADD_FAILURE() << "a packet without header was used";
    } catch (const xFeatureError& e) {
      EXPECT_EQ(e.get_ErrorCode(), err::kFeature);
    }
  }
  // Restart supplies the header that was lacking, and its version 0x300 takes the place of the
  // 0x378 given to the constructor.
  abort.Restart(0, 69, 0x300);
  abort.Send();
  const Bytes expected = {0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x1E, 0x03, 0x00,
                          0x00, 0x00, 0x00, 0x00,  // target 0
                          0x00, 0x00, 0x00, 0x45,  // command 69
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                          0xF4, 0xF4, 0xF4, 0xF4};
  EXPECT_EQ(mStream->Sent(), expected);
  EXPECT_EQ(abort.get_Command(), 69u);
  EXPECT_EQ(abort.get_Version(), 0x300);
}

TEST_F(FrameSend, FrameBeyondFourGigabytesIsRefusedBeforeAnythingIsSent) {
  PacketSnd request(mStream.get(), 5, 0x24DE7490, nullptr, nullptr, 0x378, false);
  const uint8_t byte = 0;
  try {
    // In 32 bits 26 + 0xFFFFFFFF would wrap to 25, so the check must not be fooled by the
    // overflow. It must also come before any copying, because only one byte stands behind this
    // pointer.
    request.PutBytes(&byte, 0xFFFFFFFF);  // 26 header bytes + this cannot be stated
    FAIL() << "the put was accepted";
  } catch (const xConnectionError& e) {
    EXPECT_EQ(e.get_ErrorCode(), err::kMalformedFrame);
  }
  EXPECT_TRUE(mStream->Sent().empty());
  // A refused put must leave neither a count nor payload behind; the 30 bytes sent below are those
  // of a request without parameters.
  EXPECT_EQ(request.get_ParamCount(), 0u);
  request.Send();  // the packet is as it was before the put
  EXPECT_EQ(mStream->Sent().size(), 30u);
}

}  // namespace
}  // namespace zel
