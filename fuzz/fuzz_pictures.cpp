// The picture conversions on untrusted bytes: a stored picture of any form for ConvertAny2DIB,
// or a bitmap handed to the three encoders.
//
// Input: u8 what (bit 0: the rest is a packed bitmap for the encoders; else a picture for
// ConvertAny2DIB), then the bytes.
//
// Oracle, beyond the sanitizers:
// - ConvertAny2DIB gives null or a 24-bit bottom-up packed bitmap: a 40-byte header, a width
//   and height inside the dimension cap, and exactly the padded rows after the header. A small
//   one comes back unchanged through ConvertDIB2PICT and ConvertAny2DIB.
// - An encoder answers false with empty results, or true with outLength the size of its bytes,
//   which ConvertAny2DIB reads back to a bitmap of the same width and height.
// - No allocation is above what the dimension cap allows (a 24-bit bitmap of 32 Mi pixels, or
//   TIFF's 128 MiB raster of them): a short file may honestly hold a large plain picture, so
//   the bound is the cap, not the input's length.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/pictures/DibLayout.h"
#include "platform/pictures/Pictures.h"

namespace zel::fuzz {
namespace {

constexpr size_t kLargestAllocation = (size_t{128} << 20) + 4096;
// Bitmaps up to this many pixels are also encoded again (bigger ones only cost time).
constexpr uint64_t kEncodedPixels = 1 << 16;

uint32_t LE32(const uint8_t* p) { return pictures::GetLE32(p); }

// Checks the form of a bitmap the conversions gave; its width and height.
void CheckBitmap(const MemoryBlock& inDIB, uint32_t& outWidth, uint32_t& outHeight) {
  Check(inDIB.Size() >= 40, "a bitmap holds its header");
  const uint8_t* h = inDIB.Bytes();
  outWidth = LE32(h + 4);
  outHeight = LE32(h + 8);
  Check(LE32(h) == 40, "a 40-byte header");
  Check(pictures::GetLE16(h + 12) == 1 && pictures::GetLE16(h + 14) == 24 && LE32(h + 16) == 0,
        "one plane of 24 bits, not compressed");
  Check(static_cast<int32_t>(outHeight) > 0, "bottom-up rows");
  Check(pictures::DimensionsAllowed(outWidth, outHeight), "dimensions inside the cap");
  Check(inDIB.Size() == 40 + pictures::DibStride(outWidth, 24) * outHeight, "exactly the padded rows");
}

using Encoder = bool (*)(const MemoryBlock*, std::vector<uint8_t>&, uint32_t&);

bool Jpeg(const MemoryBlock* inDIB, std::vector<uint8_t>& outBytes, uint32_t& outLength) {
  return ConvertDIB2JPEG(inDIB, 75, outBytes, outLength);
}
bool Tiff(const MemoryBlock* inDIB, std::vector<uint8_t>& outBytes, uint32_t& outLength) {
  return ConvertDIB2TIFF(inDIB, 75, outBytes, outLength);
}

// Every encoder on the bitmap; what each wrote reads back with the same dimensions.
void Encode(const MemoryBlock* inDIB, uint32_t inWidth, uint32_t inHeight) {
  for (Encoder encode : {Encoder{Jpeg}, Encoder{Tiff}, Encoder{ConvertDIB2PICT}}) {
    std::vector<uint8_t> bytes{1};
    uint32_t length = 1;
    if (!encode(inDIB, bytes, length)) {
      Check(bytes.empty() && length == 0, "a failed encoder leaves its results empty");
      continue;
    }
    Check(length == bytes.size() && length != 0, "the length is that of the bytes");
    DIBHandle back = ConvertAny2DIB(bytes.data(), length);
    Check(back != nullptr, "what an encoder wrote reads back");
    uint32_t width = 0;
    uint32_t height = 0;
    CheckBitmap(*back, width, height);
    if (inWidth) Check(width == inWidth && height == inHeight, "the same dimensions come back");
  }
}

int TestOne(const uint8_t* inData, size_t inSize) {
  Input in(inData, inSize);
  const uint8_t what = in.U8();
  const std::span<const uint8_t> bytes = in.Rest();
  ResetLargestAllocation();
  if (what & 1) {
    DIBHandle dib = MemoryBlock::Copy(bytes.data(), bytes.size());
    pictures::DibReader reader;
    const bool readable = reader.Open(bytes.data(), bytes.size());
    if (!readable || uint64_t{reader.Width()} * reader.Height() <= kEncodedPixels)
      Encode(dib.get(), readable ? reader.Width() : 0, readable ? reader.Height() : 0);
  } else {
    DIBHandle dib = ConvertAny2DIB(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (dib) {
      uint32_t width = 0;
      uint32_t height = 0;
      CheckBitmap(*dib, width, height);
      if (uint64_t{width} * height <= kEncodedPixels) {
        std::vector<uint8_t> pict;
        uint32_t length = 0;
        if (ConvertDIB2PICT(dib.get(), pict, length)) {
          DIBHandle back = ConvertAny2DIB(pict.data(), length);
          Check(back && back->Size() == dib->Size() && std::memcmp(back->Bytes(), dib->Bytes(), dib->Size()) == 0,
                "the PICT round trip keeps the bitmap");
        }
      }
    }
  }
  Check(LargestAllocation() <= kLargestAllocation, "no allocation above the dimension cap's");
  return 0;
}

}  // namespace
}  // namespace zel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::TestOne(inData, inSize);
}
