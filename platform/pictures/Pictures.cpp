// The picture conversions: what a picture is, told by its first bytes, and the bitmap checks
// every encoder's input goes through.
#include "platform/pictures/Pictures.h"

#include <cstring>
#include <new>

#include "platform/pictures/Codecs.h"

namespace zel {
namespace {

using pictures::DibReader;

// The length is compared first, so an input shorter than the prefix answers false before memcmp
// could read past its end.
bool StartsWith(const uint8_t* inBytes, uint32_t inLength, std::initializer_list<uint8_t> inPrefix) {
  return inLength >= inPrefix.size() && std::memcmp(inBytes, inPrefix.begin(), inPrefix.size()) == 0;
}

// A bitmap in the 24-bit bottom-up form from any bitmap the reader holds.
DIBHandle Normalised(DibReader& inDIB) {
  // NewDib also applies the size limits here, so a bitmap with too many pixels gives null before
  // any row is copied.
  DIBHandle dib = pictures::NewDib(inDIB.Width(), inDIB.Height());
  if (!dib) return nullptr;
  // RowBGR may hand back the reader's own buffer, valid only until its next call, so each row is
  // copied at once. At width 5, 15 bytes go into a 16-byte row and the padding byte keeps NewDib's
  // zero.
  for (uint32_t y = 0; y < inDIB.Height(); ++y)
    std::memcpy(pictures::DibRowTopDown(dib.get(), y), inDIB.RowBGR(y), size_t{3} * inDIB.Width());
  return dib;
}

// A matched signature settles the format: if that decoder fails, the answer is null and no other
// is tried. The packed bitmap has no signature, only a header to check, so it comes last.
DIBHandle AnyToDIB(const uint8_t* inBytes, uint32_t inLength) {
  if (StartsWith(inBytes, inLength, {0xFF, 0xD8, 0xFF})) return pictures::DecodeJpeg(inBytes, inLength);
  if (StartsWith(inBytes, inLength, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}))
    return pictures::DecodePng(inBytes, inLength);
  // II marks little-endian and MM big-endian; 0x2A is classic TIFF, 0x2B BigTIFF.
  if (StartsWith(inBytes, inLength, {'I', 'I', 0x2A, 0x00}) || StartsWith(inBytes, inLength, {'M', 'M', 0x00, 0x2A}) ||
      StartsWith(inBytes, inLength, {'I', 'I', 0x2B, 0x00}) || StartsWith(inBytes, inLength, {'M', 'M', 0x00, 0x2B}))
    return pictures::DecodeTiff(inBytes, inLength);
  DibReader reader;
  if (StartsWith(inBytes, inLength, {'B', 'M'})) {
    // The 14-byte file header: "BM", u32 file size, two u16 reserved, u32 offset of the rows.
    if (inLength < 14) return nullptr;
    const uint32_t rowsAt = pictures::GetLE32(inBytes + 10);
    // The offset counts from the start of the file, Open's from the bitmap header. The lower bound
    // keeps the subtraction from wrapping and its result from being 0, which Open takes as no
    // offset given: 54 becomes 40.
    if (rowsAt < 14 + pictures::kDibHeaderSize || rowsAt > inLength) return nullptr;
    if (!reader.Open(inBytes + 14, inLength - 14, rowsAt - 14)) return nullptr;
    return Normalised(reader);
  }
  if (pictures::LooksLikePict(inBytes, inLength)) return pictures::DecodePict(inBytes, inLength);
  if (reader.Open(inBytes, inLength)) return Normalised(reader);
  return nullptr;
}

// Opens the bitmap an encoder is given; false for a null, empty or malformed one.
bool OpenDIB(const MemoryBlock* inDIB, DibReader& outReader) {
  return inDIB && inDIB->Bytes() && outReader.Open(inDIB->Bytes(), inDIB->Size());
}

// Whatever an encoder left behind is dropped on failure, as is a result whose size would not fit
// the 32-bit length.
bool Finish(bool inWritten, std::vector<uint8_t>& ioBytes, uint32_t& outLength) {
  if (!inWritten || ioBytes.empty() || ioBytes.size() > UINT32_MAX) {
    ioBytes.clear();
    outLength = 0;
    return false;
  }
  outLength = static_cast<uint32_t>(ioBytes.size());
  return true;
}

}  // namespace

DIBHandle ConvertAny2DIB(const uint8_t* inBytes, uint32_t inLength) {
  if (!inBytes || inLength == 0) return nullptr;
  try {
    return AnyToDIB(inBytes, inLength);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool ConvertDIB2JPEG(const MemoryBlock* inDIB, uint16_t inQuality, std::vector<uint8_t>& outBytes,
                     uint32_t& outLength) {
  outBytes.clear();
  DibReader reader;
  bool written = false;
  // If memory runs out, written stays false and Finish empties the output.
  try {
    written = OpenDIB(inDIB, reader) && pictures::EncodeJpeg(reader, inQuality, outBytes);
  } catch (const std::bad_alloc&) {
  }
  return Finish(written, outBytes, outLength);
}

bool ConvertDIB2TIFF(const MemoryBlock* inDIB, uint16_t inQuality, std::vector<uint8_t>& outBytes,
                     uint32_t& outLength) {
  outBytes.clear();
  DibReader reader;
  bool written = false;
  try {
    // EncodeTiff clamps the quality to 1 to 100, so 0 is written as 1, while EncodeJpeg keeps 0.
    written = OpenDIB(inDIB, reader) && pictures::EncodeTiff(reader, inQuality, outBytes);
  } catch (const std::bad_alloc&) {
  }
  return Finish(written, outBytes, outLength);
}

bool ConvertDIB2PICT(const MemoryBlock* inDIB, std::vector<uint8_t>& outBytes, uint32_t& outLength) {
  outBytes.clear();
  DibReader reader;
  bool written = false;
  try {
    written = OpenDIB(inDIB, reader) && pictures::EncodePict(reader, outBytes);
  } catch (const std::bad_alloc&) {
  }
  return Finish(written, outBytes, outLength);
}

}  // namespace zel
