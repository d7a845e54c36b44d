// The checked count read: a count is checked against the bytes left before room is made.
#include "platform/values/OwnBytes.h"

#include <algorithm>

#include "platform/errors/xException.h"
#include "platform/packets/I_PacketRcv.h"

namespace zel {

void RequireRoom(I_PacketRcv& inPacket, uint64_t inCount, uint64_t inEachBytes) {
  // Neither factor exceeds 2^32, so the product fits in 64 bits.
  const uint64_t needed = inCount * inEachBytes;
  const uint64_t left = inPacket.get_BytesLeft();
  if (needed <= left) return;
  // Asking the packet to pass over more than it holds makes it raise its own malformed-frame
  // error (and move nothing); a packet that would not is refused here all the same.
  inPacket.ReadBytes(nullptr, static_cast<uint32_t>(std::min<uint64_t>(needed, 0xFFFFFFFF)));
  throw xException(err::kMalformedFrame, "malformed frame: a count beyond the frame");
}

uint32_t ReadCount(I_PacketRcv& inPacket, uint64_t inEachBytes) {
  const uint32_t count = inPacket.ReadU32();
  RequireRoom(inPacket, count, inEachBytes);
  return count;
}

}  // namespace zel
