// Compressed frames through the connection's compressor: a plain frame made into a whole
// compressed frame, and the compressed bytes of a received frame made into its plain frame.
#pragma once

#include <cstdint>
#include <memory>

namespace zel {

class I_Compressor;

namespace frame {

struct CompressedFrame {
  std::unique_ptr<uint8_t[]> mBytes;  // magic to end marker
  uint32_t mSize = 0;
};

// Compresses the whole plain frame (trailer included) into a compressed frame. A compressor
// that fails, or a result longer than a frame can state, raises 0x82515.
CompressedFrame CompressFrame(I_Compressor& inCompressor, const uint8_t* inFrame,
                              uint32_t inSize);

// The most plain bytes that inCompressed bytes of the compressor's format can stand for:
// deflate reaches at most 1032 to 1, so a frame that claims more is refused before its plain
// buffer is made.
inline constexpr uint64_t kMostExpansion = 1032;
constexpr uint64_t MostPlainBytesFor(uint32_t inCompressed) {
  return uint64_t{inCompressed} * kMostExpansion;
}

// Decompresses the inCompressed bytes at inBytes into outPlain, piece by piece through the
// compressor's buffer. True when they were one undamaged stream that produced exactly inPlain
// bytes.
bool UncompressBlock(I_Compressor& inCompressor, const uint8_t* inBytes, uint32_t inCompressed,
                     uint8_t* outPlain, uint32_t inPlain);

}  // namespace frame
}  // namespace zel
