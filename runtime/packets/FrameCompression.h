// Compressed frames through the connection's compressor: a plain frame made into a whole
// compressed frame, and the compressed bytes of a received frame made into its plain frame.
#pragma once

#include <cstdint>
#include <memory>

namespace zel {

class I_Compressor;
class I_IStream;

namespace frame {

struct CompressedFrame {
  std::unique_ptr<uint8_t[]> mBytes;  // magic to end marker
  uint32_t mSize = 0;
};

// Compresses the whole plain frame (trailer included) into a compressed frame. A compressor
// that fails, or a result longer than a frame can state, raises 0x82515.
CompressedFrame CompressFrame(I_Compressor& inCompressor, const uint8_t* inFrame,
                              uint32_t inSize);

// Reads inCompressed bytes from the stream, piece by piece through the compressor's buffer,
// and decompresses them into outPlain. True when they were one undamaged stream that produced
// exactly inPlain bytes. All inCompressed bytes are read in every case.
bool UncompressFromStream(I_IStream& inStream, I_Compressor& inCompressor, uint8_t* outPlain,
                          uint32_t inPlain, uint32_t inCompressed);

}  // namespace frame
}  // namespace zel
