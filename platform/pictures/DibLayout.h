// The packed device-independent bitmap as the picture codecs read and write it: the 40-byte
// header (little-endian), an optional colour table or three bit masks, then the rows, each
// padded to 4 bytes, bottom-up (top-down when the height is negative).
//
// DibReader checks a bitmap's header against the bytes that hold it before any row is touched;
// NewDib makes the 24-bit bottom-up form every decoder gives, after checking its dimensions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pictures/MemoryBlock.h"

namespace zel::pictures {

constexpr size_t kDibHeaderSize = 40;
// No picture wider or taller than this, and none of more pixels than kMaxPixels (32 Mi, 96 MiB
// as a 24-bit bitmap): a hostile header cannot make a decoder ask for gigabytes.
constexpr uint32_t kMaxSide = 65535;
constexpr uint64_t kMaxPixels = uint64_t{1} << 25;

// True when a picture of these dimensions may be decoded.
bool DimensionsAllowed(uint64_t inWidth, uint64_t inHeight) noexcept;

// The row length, padded to 4 bytes, of inWidth pixels of inBits bits.
constexpr uint64_t DibStride(uint64_t inWidth, uint32_t inBits) noexcept {
  return (inWidth * inBits + 31) / 32 * 4;
}

// A new 24-bit bottom-up bitmap, zero-filled, with its header written; null when the
// dimensions are not allowed or the memory is not to be had.
DIBHandle NewDib(uint32_t inWidth, uint32_t inHeight);
// Where the pixels of a bitmap made by NewDib start, and the first byte of its top-down row inY.
uint8_t* DibPixels(MemoryBlock* inDIB) noexcept;
uint8_t* DibRowTopDown(MemoryBlock* inDIB, uint32_t inY) noexcept;

// Reads a packed bitmap held in inBytes: 1, 4 and 8 bits with a colour table, 24 bits, and 32
// bits plain or with bit masks; inPixelOffset, when not 0, places the rows (a file's header says
// where they are). Open answers false for any header it cannot read or whose rows are not all
// inside the bytes.
class DibReader {
 public:
  bool Open(const uint8_t* inBytes, size_t inSize, size_t inPixelOffset = 0);
  uint32_t Width() const noexcept { return mWidth; }
  uint32_t Height() const noexcept { return mHeight; }
  // The top-down row inY as 3-byte BGR pixels: a pointer into the bitmap where its rows are in
  // that form already, else into a buffer of the reader's own (valid until the next call).
  const uint8_t* RowBGR(uint32_t inY);

 private:
  const uint8_t* mBytes = nullptr;
  const uint8_t* mRows = nullptr;
  const uint8_t* mPalette = nullptr;
  uint32_t mPaletteCount = 0;
  uint32_t mWidth = 0;
  uint32_t mHeight = 0;
  uint32_t mBits = 0;
  uint64_t mStride = 0;
  bool mTopDown = false;
  uint32_t mMasks[3] = {};  // red, green, blue of a 32-bit bitmap
  std::vector<uint8_t> mRow;
};

// Little-endian and big-endian reads and writes of the codecs' headers.
inline uint16_t GetLE16(const uint8_t* p) noexcept { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t GetLE32(const uint8_t* p) noexcept {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
inline uint16_t GetBE16(const uint8_t* p) noexcept { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline uint32_t GetBE32(const uint8_t* p) noexcept {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
inline void PutLE16(uint8_t* p, uint16_t v) noexcept {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutLE32(uint8_t* p, uint32_t v) noexcept {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace zel::pictures
