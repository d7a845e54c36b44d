// The PICT version 2 form of a bitmap: one direct-bits opcode and the end opcode, the only
// form written here and the only one read back. All numbers are big-endian:
//
//   u16 picture size (low 16 bits), rect frame (i16 top, left, bottom, right)
//   0x0011 0x02FF         version 2
//   0x0C00 + 24 bytes     header: i16 -2, u16 0, fixed 72 dpi twice, rect source, u32 0
//   0x009A                direct bits: u32 0xFF, the pixel map (u16 row bytes | 0x8000,
//                         rect bounds, u16 version 0, u16 pack type 4, u32 0, fixed 72 dpi
//                         twice, u16 pixel type 16, u16 pixel size 32, u16 components 3,
//                         u16 component size 8, u32 0 three times), rect source, rect
//                         destination, u16 mode 0; then the rows top-down, each its red, green
//                         and blue bytes in three runs (3 * width bytes): under 8 bytes as they
//                         are, else PackBits-compressed after the packed length (a u16 when
//                         the row is over 200 bytes, else a u8); then a pad to even
//   0x00FF                end
//
// The row's unpacked bytes decide its packing and the length's width, as the maintained
// decoders read it (rules that count row bytes instead differ for widths of 1, 2 and 63 to 66).
// Row bytes (4 * width) stay below 0x4000, so a picture is at most 4095 pixels wide (and 32767
// tall).
#include <cstring>

#include "platform/pictures/Codecs.h"

namespace zel::pictures {
namespace {

constexpr size_t kFileHeader = 512;
constexpr uint32_t kMaxPictWidth = 4095;
constexpr uint32_t kMaxPictHeight = 32767;
constexpr uint8_t kVersion2[] = {0x00, 0x11, 0x02, 0xFF};

constexpr uint64_t kLeastPacked = 8;    // rows of fewer bytes are stored unpacked
constexpr uint64_t kLongestByteCount = 200;  // rows of more bytes have a u16 length

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& ioBytes) : mBytes(ioBytes) {}
  Writer& U16(uint32_t inValue) {
    mBytes.push_back(static_cast<uint8_t>(inValue >> 8));
    mBytes.push_back(static_cast<uint8_t>(inValue));
    return *this;
  }
  Writer& U32(uint32_t inValue) { return U16(inValue >> 16).U16(inValue & 0xFFFF); }
  Writer& Rect(uint32_t inHeight, uint32_t inWidth) { return U16(0).U16(0).U16(inHeight).U16(inWidth); }

 private:
  std::vector<uint8_t>& mBytes;
};

// PackBits: a run of 3 to 128 equal bytes as 1 - n and the byte, other bytes as n - 1 and n
// bytes (at most 128).
void PackBits(const uint8_t* inBytes, size_t inCount, std::vector<uint8_t>& ioOut) {
  size_t i = 0;
  while (i < inCount) {
    size_t run = 1;
    while (i + run < inCount && run < 128 && inBytes[i + run] == inBytes[i]) ++run;
    if (run >= 3) {
      ioOut.push_back(static_cast<uint8_t>(257 - run));
      ioOut.push_back(inBytes[i]);
      i += run;
      continue;
    }
    const size_t start = i;
    while (i < inCount && i - start < 128) {
      if (i + 2 < inCount && inBytes[i] == inBytes[i + 1] && inBytes[i] == inBytes[i + 2]) break;
      ++i;
    }
    ioOut.push_back(static_cast<uint8_t>(i - start - 1));
    ioOut.insert(ioOut.end(), inBytes + start, inBytes + i);
  }
}

// Unpacks exactly inCount bytes from inPacked; false when the packed bytes run out first or
// give more.
bool UnpackBits(const uint8_t* inPacked, size_t inPackedSize, uint8_t* outBytes, size_t inCount) {
  size_t in = 0;
  size_t out = 0;
  while (in < inPackedSize) {
    const uint8_t code = inPacked[in++];
    if (code < 128) {
      const size_t n = size_t{code} + 1;
      if (n > inPackedSize - in || n > inCount - out) return false;
      std::memcpy(outBytes + out, inPacked + in, n);
      in += n;
      out += n;
    } else if (code > 128) {
      const size_t n = 257 - size_t{code};
      if (in >= inPackedSize || n > inCount - out) return false;
      std::memset(outBytes + out, inPacked[in++], n);
      out += n;
    }
  }
  return out == inCount;
}

// A cursor over the picture that fails, once and for good, at the first read past the end.
class Reader {
 public:
  Reader(const uint8_t* inBytes, size_t inSize) : mBytes(inBytes), mSize(inSize) {}
  bool ok() const { return mOk; }
  size_t at() const { return mAt; }
  size_t left() const { return mSize - mAt; }
  const uint8_t* Take(size_t inCount) {
    if (!mOk || inCount > mSize - mAt) {
      mOk = false;
      return nullptr;
    }
    const uint8_t* p = mBytes + mAt;
    mAt += inCount;
    return p;
  }
  uint32_t U8() {
    const uint8_t* p = Take(1);
    return p ? *p : 0;
  }
  uint32_t U16() {
    const uint8_t* p = Take(2);
    return p ? GetBE16(p) : 0;
  }
  uint32_t U32() {
    const uint8_t* p = Take(4);
    return p ? GetBE32(p) : 0;
  }
  bool Expect(uint32_t inU16) { return U16() == inU16 && mOk; }
  // A rect from (0, 0): gives its height and width, false for any other origin or an empty one.
  bool Rect(uint32_t& outHeight, uint32_t& outWidth) {
    const uint32_t top = U16();
    const uint32_t left = U16();
    outHeight = U16();
    outWidth = U16();
    return mOk && top == 0 && left == 0 && outHeight != 0 && outWidth != 0;
  }

 private:
  const uint8_t* mBytes;
  size_t mSize;
  size_t mAt = 0;
  bool mOk = true;
};

}  // namespace

bool LooksLikePict(const uint8_t* inBytes, size_t inSize) {
  for (size_t at : {size_t{10}, kFileHeader + 10}) {
    if (inSize >= at + 4 && std::memcmp(inBytes + at, kVersion2, 4) == 0) return true;
  }
  return false;
}

DIBHandle DecodePict(const uint8_t* inBytes, size_t inSize) {
  // Without its file header the version opcode is at 10.
  const size_t start = inSize >= 14 && std::memcmp(inBytes + 10, kVersion2, 4) == 0 ? 0 : kFileHeader;
  if (inSize < start) return nullptr;
  Reader r(inBytes + start, inSize - start);
  uint32_t height = 0;
  uint32_t width = 0;
  uint32_t h = 0;
  uint32_t w = 0;
  r.U16();  // the picture size: version 2 does not rely on it
  if (!r.Rect(height, width)) return nullptr;
  if (!r.Expect(0x0011) || !r.Expect(0x02FF) || !r.Expect(0x0C00) || !r.Take(24)) return nullptr;
  if (!r.Expect(0x009A)) return nullptr;
  r.U32();  // base address
  const uint32_t rowBytesField = r.U16();
  const uint32_t rowBytes = rowBytesField & 0x3FFF;
  if ((rowBytesField & 0x8000) == 0 || !r.Rect(h, w) || h != height || w != width) return nullptr;
  r.U16();  // pixel map version
  const uint32_t packType = r.U16();
  r.Take(12);  // pack size, resolutions
  const uint32_t pixelType = r.U16();
  const uint32_t pixelSize = r.U16();
  const uint32_t components = r.U16();
  const uint32_t componentSize = r.U16();
  r.Take(12);  // plane bytes, colour table, reserved
  if (!r.Rect(h, w) || h != height || w != width || !r.Rect(h, w) || h != height || w != width) return nullptr;
  r.U16();  // transfer mode
  if (!r.ok() || packType != 4 || pixelType != 16 || pixelSize != 32 || components != 3 || componentSize != 8 ||
      rowBytes < 4 * uint64_t{width} || !DimensionsAllowed(width, height))
    return nullptr;
  // Each packed row takes at least its length and two bytes per 128 of its 3 * width bytes: a
  // picture bigger than the bytes could hold is refused before its bitmap is made.
  const uint64_t rowLength = 3 * uint64_t{width};
  const bool packed = rowLength >= kLeastPacked;
  const bool wideCount = rowLength > kLongestByteCount;
  const uint64_t leastPerRow = packed ? (wideCount ? 2 : 1) + 2 * ((rowLength + 127) / 128) : rowLength;
  if (leastPerRow * height > r.left()) return nullptr;
  DIBHandle dib = NewDib(width, height);
  if (!dib) return nullptr;
  std::vector<uint8_t> planes(rowLength);
  for (uint32_t y = 0; y < height; ++y) {
    if (packed) {
      const uint32_t count = wideCount ? r.U16() : r.U8();
      const uint8_t* bytes = r.Take(count);
      if (!bytes || !UnpackBits(bytes, count, planes.data(), rowLength)) return nullptr;
    } else {
      const uint8_t* bytes = r.Take(rowLength);
      if (!bytes) return nullptr;
      std::memcpy(planes.data(), bytes, rowLength);
    }
    uint8_t* out = DibRowTopDown(dib.get(), y);
    for (uint32_t x = 0; x < width; ++x, out += 3) {
      out[0] = planes[2 * width + x];
      out[1] = planes[width + x];
      out[2] = planes[x];
    }
  }
  if (r.at() % 2) r.U8();
  if (!r.Expect(0x00FF)) return nullptr;
  return dib;
}

bool EncodePict(DibReader& inDIB, std::vector<uint8_t>& outBytes) {
  const uint32_t width = inDIB.Width();
  const uint32_t height = inDIB.Height();
  if (width > kMaxPictWidth || height > kMaxPictHeight) return false;
  const uint32_t rowBytes = 4 * width;
  const size_t rowLength = size_t{3} * width;
  std::vector<uint8_t> bytes;
  Writer w(bytes);
  w.U16(0).Rect(height, width);
  w.U16(0x0011).U16(0x02FF);
  w.U16(0x0C00).U16(0xFFFE).U16(0).U32(0x00480000).U32(0x00480000).Rect(height, width).U32(0);
  w.U16(0x009A).U32(0x000000FF);
  w.U16(rowBytes | 0x8000).Rect(height, width).U16(0).U16(4).U32(0).U32(0x00480000).U32(0x00480000);
  w.U16(16).U16(32).U16(3).U16(8).U32(0).U32(0).U32(0);
  w.Rect(height, width).Rect(height, width).U16(0);
  std::vector<uint8_t> planes(rowLength);
  std::vector<uint8_t> packed;
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* bgr = inDIB.RowBGR(y);
    for (uint32_t x = 0; x < width; ++x) {
      planes[x] = bgr[3 * x + 2];
      planes[width + x] = bgr[3 * x + 1];
      planes[2 * width + x] = bgr[3 * x];
    }
    if (rowLength < kLeastPacked) {
      bytes.insert(bytes.end(), planes.begin(), planes.end());
      continue;
    }
    packed.clear();
    PackBits(planes.data(), planes.size(), packed);
    if (rowLength > kLongestByteCount) w.U16(static_cast<uint32_t>(packed.size()));
    else bytes.push_back(static_cast<uint8_t>(packed.size()));
    bytes.insert(bytes.end(), packed.begin(), packed.end());
  }
  if (bytes.size() % 2) bytes.push_back(0);
  w.U16(0x00FF);
  bytes[0] = static_cast<uint8_t>(bytes.size() >> 8);
  bytes[1] = static_cast<uint8_t>(bytes.size());
  outBytes = std::move(bytes);
  return true;
}

}  // namespace zel::pictures
