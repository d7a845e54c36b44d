// Compressing a frame before it is sent, and decompressing one as it is received.
#include "runtime/packets/FrameCompression.h"

#include <algorithm>
#include <cstring>

#include "platform/compress/I_Compressor.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/ByteOrder.h"
#include "runtime/packets/FrameLayout.h"

namespace zel::frame {

namespace {

// Ends the compressor's block on every way out; Finish() ends it and gives the answer.
template <bool (I_Compressor::*Finalize)()>
class BlockScope {
 public:
  explicit BlockScope(I_Compressor& inCompressor) : mCompressor(inCompressor) {}
  ~BlockScope() {
    // An exception or an early return leaves mFinished false, so the block is ended here and its
    // answer is dropped.
    if (!mFinished) (mCompressor.*Finalize)();
  }
  BlockScope(const BlockScope&) = delete;
  BlockScope& operator=(const BlockScope&) = delete;
  bool Finish() {
    // Set before the call, so that the destructor does not end the block a second time even if
    // Finalize throws.
    mFinished = true;
    return (mCompressor.*Finalize)();
  }

 private:
  I_Compressor& mCompressor;
  bool mFinished = false;
};

[[noreturn]] void ThrowCannotCompress() { throw xConnectionError(err::kMalformedFrame); }

}  // namespace

CompressedFrame CompressFrame(I_Compressor& inCompressor, const uint8_t* inFrame,
                              uint32_t inSize) {
  const uint64_t room = inCompressor.EstimateMaxCompressedBytesFor(inSize);
  CompressedFrame out;
  out.mBytes.reset(new uint8_t[room + kCompressedOverhead]);
  uint8_t* const block = out.mBytes.get();
  wire::StoreU32(block, kCompressedMagic);
  wire::StoreU32(block + 8, inSize);

  uint64_t written = 0;
  {
    BlockScope<&I_Compressor::FinalizeCompress> scope(inCompressor);
    inCompressor.PrepareCompress(inFrame, inSize);
    for (uint32_t piece = inCompressor.Compress(); piece != 0; piece = inCompressor.Compress()) {
      // This check keeps written at or below room, so the subtraction cannot wrap and the end
      // marker's four bytes stay free.
      if (piece > room - written) ThrowCannotCompress();  // beyond the compressor's own bound
      std::memcpy(block + kCompressedHeadBytes + written, inCompressor.get_Buffer(), piece);
      written += piece;
      inCompressor.ResetBuffer(true);
    }
    if (!scope.Finish()) ThrowCannotCompress();
  }
  const uint64_t total = kCompressedOverhead + written;
  // The header states total in 32 bits; a longer one would be cut short by the casts below.
  if (total > kMaxFrameBytes) ThrowCannotCompress();

  // These lengths are known only now. With 100 compressed bytes, total is 16 + 100 + 4 = 120,
  // offset 12 takes 100 and the end marker stands at 116.
  wire::StoreU32(block + kOffsetTotal, static_cast<uint32_t>(total));
  wire::StoreU32(block + 12, static_cast<uint32_t>(written));
  wire::StoreU32(block + kCompressedHeadBytes + written, kEndMarker);
  out.mSize = static_cast<uint32_t>(total);
  return out;
}

bool UncompressBlock(I_Compressor& inCompressor, const uint8_t* inBytes, uint32_t inCompressed,
                     uint8_t* outPlain, uint32_t inPlain) {
  BlockScope<&I_Compressor::FinalizeUncompress> scope(inCompressor);
  inCompressor.PrepareUncompress(outPlain, inPlain);
  const uint32_t pieceBytes = inCompressor.get_BufferSize();
  // Pieces of 0 bytes would never advance done, and the loop would not end.
  if (pieceBytes == 0) return false;
  uint64_t produced = 0;
  for (uint32_t done = 0; done != inCompressed;) {
    // With a 4096-byte buffer, 10000 compressed bytes go in as 4096, 4096 and 1808.
    const uint32_t piece = std::min(inCompressed - done, pieceBytes);
    std::memcpy(inCompressor.get_Buffer(), inBytes + done, piece);
    produced += inCompressor.Uncompress(piece);
    inCompressor.ResetBuffer(false);
    done += piece;
  }
  const bool whole = scope.Finish();
  // A stream can end well and still give fewer bytes than inPlain, so both are tested. On false,
  // outPlain may already be partly filled.
  return whole && produced == inPlain;
}

}  // namespace zel::frame
