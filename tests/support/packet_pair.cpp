// The packet pair over the in-memory stream and the peer's frame codec.
#include "tests/support/packet_pair.h"

#include "runtime/packets/PacketSnd.h"
#include "tests/peer/wire_codec.h"

namespace zel::test {

namespace {
// Builds packets in memory for byte-level checks. WriteParams sends a request into a MemoryStream
// and decodes the sent bytes, while ReplyOf goes the other way, encoding a frame and letting
// PacketRcv read it. Both pass one inWideIds to the two sides, which must agree on it.
Bytes BigEndian(uint64_t inValue, int inWidth) {
  Bytes bytes;
  // The shift is signed so that it can pass below 0 and end the loop: width 2 gives 8, then 0, so
  // 0x378 becomes 03 78.
  for (int shift = (inWidth - 1) * 8; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<uint8_t>(inValue >> shift));
  }
  return bytes;
}
}  // namespace

Bytes Be16(uint16_t inValue) { return BigEndian(inValue, 2); }
Bytes Be32(uint32_t inValue) { return BigEndian(inValue, 4); }
Bytes Be64(uint64_t inValue) { return BigEndian(inValue, 8); }

Bytes Join(std::initializer_list<Bytes> inParts) {
  Bytes all;
  for (const Bytes& part : inParts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

SentParams WriteParams(const std::function<void(I_PacketSnd*)>& inWrite, uint16_t inVersion,
                       bool inWideIds) {
  smart_ptr<MemoryStream> stream(new MemoryStream);
  PacketSnd request(stream.get(), 1, 79, nullptr, nullptr, inVersion, inWideIds);
  inWrite(&request);
  // Sent() holds just what has left the write buffer, so Send comes before the decoding.
  request.Send();
  const peer::Decoded decoded = peer::Decode(stream->Sent(), inWideIds);
  return {decoded.frame.params, decoded.frame.paramCount};
}

ReplyOf::ReplyOf(const Bytes& inParams, uint16_t inVersion, bool inWideIds)
    : mStream(new MemoryStream), mPacket(mStream.get(), nullptr, nullptr, inWideIds) {
  peer::Frame frame;
  frame.version = inVersion;
  frame.command = 79;
  frame.params = inParams;
  // The frame must be fed before Receive, which reads it from this stream.
  mStream->Feed(peer::EncodePlain(frame, inWideIds));
  mPacket.Receive();
}

}  // namespace zel::test
