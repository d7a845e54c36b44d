// Reading and making packed device-independent bitmaps (see DibLayout.h).
#include "platform/pictures/DibLayout.h"

#include <bit>
#include <cstring>
#include <new>

namespace zel::pictures {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kLargestHeader = 124;  // the fifth version of the header

// A mask is usable when its bits are one contiguous run.
bool MaskUsable(uint32_t inMask) noexcept {
  if (inMask == 0) return false;
  const uint32_t run = inMask >> std::countr_zero(inMask);
  return (run & (run + 1)) == 0;
}

uint8_t Channel(uint32_t inPixel, uint32_t inMask) noexcept {
  const int shift = std::countr_zero(inMask);
  const int bits = std::popcount(inMask);
  const uint32_t v = (inPixel & inMask) >> shift;
  if (bits >= 8) return static_cast<uint8_t>(v >> (bits - 8));
  return static_cast<uint8_t>(v * 255 / ((uint32_t{1} << bits) - 1));
}

}  // namespace

bool DimensionsAllowed(uint64_t inWidth, uint64_t inHeight) noexcept {
  return inWidth != 0 && inHeight != 0 && inWidth <= kMaxSide && inHeight <= kMaxSide &&
         inWidth * inHeight <= kMaxPixels;
}

DIBHandle NewDib(uint32_t inWidth, uint32_t inHeight) {
  if (!DimensionsAllowed(inWidth, inHeight)) return nullptr;
  const uint64_t image = DibStride(inWidth, 24) * inHeight;
  DIBHandle dib = MemoryBlock::Make(kDibHeaderSize + image);
  if (!dib) return nullptr;
  uint8_t* h = dib->Bytes();
  PutLE32(h + 0, kDibHeaderSize);
  PutLE32(h + 4, inWidth);
  PutLE32(h + 8, inHeight);
  PutLE16(h + 12, 1);   // planes
  PutLE16(h + 14, 24);  // bits per pixel
  PutLE32(h + 16, kBiRgb);
  PutLE32(h + 20, static_cast<uint32_t>(image));
  PutLE32(h + 24, 2835);  // 72 dots per inch, in dots per metre
  PutLE32(h + 28, 2835);
  return dib;
}

uint8_t* DibPixels(MemoryBlock* inDIB) noexcept { return inDIB->Bytes() + kDibHeaderSize; }

uint8_t* DibRowTopDown(MemoryBlock* inDIB, uint32_t inY) noexcept {
  const uint32_t width = GetLE32(inDIB->Bytes() + 4);
  const uint32_t height = GetLE32(inDIB->Bytes() + 8);
  return DibPixels(inDIB) + DibStride(width, 24) * (height - 1 - inY);
}

bool DibReader::Open(const uint8_t* inBytes, size_t inSize, size_t inPixelOffset) {
  if (!inBytes || inSize < kDibHeaderSize) return false;
  const uint32_t headerSize = GetLE32(inBytes);
  if (headerSize < kDibHeaderSize || headerSize > kLargestHeader || headerSize > inSize) return false;
  const int32_t width = static_cast<int32_t>(GetLE32(inBytes + 4));
  const int32_t height = static_cast<int32_t>(GetLE32(inBytes + 8));
  const uint32_t bits = GetLE16(inBytes + 14);
  const uint32_t compression = GetLE32(inBytes + 16);
  const uint32_t colorsUsed = GetLE32(inBytes + 32);
  if (width <= 0 || height == 0 || height == INT32_MIN) return false;
  const uint64_t rows = height < 0 ? uint64_t(-int64_t{height}) : uint64_t(height);
  if (!DimensionsAllowed(uint64_t(width), rows)) return false;

  uint64_t tableAt = headerSize;
  mMasks[0] = 0x00FF0000;
  mMasks[1] = 0x0000FF00;
  mMasks[2] = 0x000000FF;
  if (bits == 1 || bits == 4 || bits == 8) {
    if (compression != kBiRgb) return false;
    const uint32_t most = uint32_t{1} << bits;
    if (colorsUsed > most) return false;
    mPaletteCount = colorsUsed ? colorsUsed : most;
  } else if (bits == 24 || bits == 32) {
    if (compression == kBiBitfields && bits == 32) {
      // The masks follow a 40-byte header; the later headers (52 bytes and more) hold them.
      if (headerSize == kDibHeaderSize) tableAt += 12;
      else if (headerSize < kDibHeaderSize + 12) return false;
      if (inSize < kDibHeaderSize + 12) return false;
      for (int i = 0; i < 3; ++i) mMasks[i] = GetLE32(inBytes + kDibHeaderSize + 4 * i);
      for (uint32_t mask : mMasks)
        if (!MaskUsable(mask)) return false;
    } else if (compression != kBiRgb) {
      return false;
    }
    // A colour table here only advises; it still comes before the rows.
    if (colorsUsed > 256) return false;
    mPaletteCount = 0;
    tableAt += uint64_t{colorsUsed} * 4;
  } else {
    return false;
  }
  const uint64_t tableEnd = tableAt + uint64_t{mPaletteCount} * 4;
  const uint64_t pixelAt = inPixelOffset ? inPixelOffset : tableEnd;
  if (pixelAt < tableEnd || pixelAt > inSize) return false;
  mStride = DibStride(uint64_t(width), bits);
  if (mStride * rows > inSize - pixelAt) return false;

  if (bits != 24) {
    mRow.clear();
    // Within the allowed dimensions a row's buffer is at most 192 KiB.
    mRow.resize(size_t(width) * 3);
  }
  mBytes = inBytes;
  mPalette = bits <= 8 ? inBytes + tableAt : nullptr;
  mRows = inBytes + pixelAt;
  mWidth = uint32_t(width);
  mHeight = uint32_t(rows);
  mBits = bits;
  mTopDown = height < 0;
  return true;
}

const uint8_t* DibReader::RowBGR(uint32_t inY) {
  const uint8_t* src = mRows + mStride * (mTopDown ? inY : mHeight - 1 - inY);
  if (mBits == 24) return src;
  uint8_t* out = mRow.data();
  if (mBits == 32) {
    const bool plain = mMasks[0] == 0x00FF0000 && mMasks[1] == 0x0000FF00 && mMasks[2] == 0x000000FF;
    for (uint32_t x = 0; x < mWidth; ++x, src += 4, out += 3) {
      if (plain) {
        std::memcpy(out, src, 3);
      } else {
        const uint32_t pixel = GetLE32(src);
        out[0] = Channel(pixel, mMasks[2]);
        out[1] = Channel(pixel, mMasks[1]);
        out[2] = Channel(pixel, mMasks[0]);
      }
    }
    return mRow.data();
  }
  const uint32_t perByte = 8 / mBits;
  const uint32_t mask = (uint32_t{1} << mBits) - 1;
  for (uint32_t x = 0; x < mWidth; ++x, out += 3) {
    const uint32_t shift = (perByte - 1 - x % perByte) * mBits;
    const uint32_t index = (src[x / perByte] >> shift) & mask;
    if (index < mPaletteCount) {
      std::memcpy(out, mPalette + 4 * index, 3);  // blue, green, red, reserved
    } else {
      std::memset(out, 0, 3);  // outside the table: black
    }
  }
  return mRow.data();
}

}  // namespace zel::pictures
