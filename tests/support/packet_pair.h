// zel::test packet pair: a request built by the library's PacketSnd, with its parameters as
// the test peer's own decoder sees them, and a PacketRcv that receives given parameter bytes.
// Together they make round trips through the wire form with no server.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketSnd.h"
#include "runtime/packets/PacketRcv.h"
#include "tests/support/memory_stream.h"

namespace zel::test {

using Bytes = std::vector<uint8_t>;

// Big-endian numbers and concatenation, for writing expected bytes field by field.
Bytes Be16(uint16_t inValue);
Bytes Be32(uint32_t inValue);
Bytes Be64(uint64_t inValue);
Bytes Join(std::initializer_list<Bytes> inParts);

struct SentParams {
  Bytes params;
  uint16_t count = 0;  // the header's parameter count
};

// Runs inWrite on a request with that header version, sends it and decodes what left.
SentParams WriteParams(const std::function<void(I_PacketSnd*)>& inWrite, uint16_t inVersion = 0x378,
                       bool inWideIds = false);

// A received reply (code 79) whose parameters are exactly inParams.
class ReplyOf {
 public:
  explicit ReplyOf(const Bytes& inParams, uint16_t inVersion = 0x378, bool inWideIds = false);
  I_PacketRcv* get() { return &mPacket; }
  uint32_t BytesLeft() const { return mPacket.get_BytesLeft(); }

 private:
  smart_ptr<MemoryStream> mStream;
  PacketRcv mPacket;
};

}  // namespace zel::test
