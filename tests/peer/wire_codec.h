// The test peer's own frame codec: frames plain and compressed (zlib), 32- and 64-bit target
// ids, the typed parameter values, and builders of deliberately malformed frames. It shares no
// code with the library's packets: it is written from the wire tables alone.
//
// Wire summary: numbers big-endian; a String is u32 length, then (length > 0) form byte 1 and
// single-byte text, or form byte 0 and UTF-16 units low byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace peer {

using Bytes = std::vector<uint8_t>;

// Raised by the decoder and the reader, naming what was wrong and where.
struct CodecError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr uint32_t kPlainMagic = 0xF2F2F2F2;
inline constexpr uint32_t kTrailer = 0xF4F4F4F4;
inline constexpr uint32_t kCompressedMagic = 0xF5F5F5F5;
inline constexpr uint32_t kEndMarker = 0xF6F6F6F6;

struct Frame {
  uint16_t version = 0x378;
  uint64_t target = 0;
  uint32_t command = 0;
  uint16_t reserved = 0;
  uint16_t paramCount = 0;
  Bytes params;
  // The payload length the header states; by default the size of params.
  std::optional<uint32_t> payloadLength;
};

// The header up to the first parameter: 26 bytes, 30 with 64-bit target ids.
size_t HeaderSize(bool inWideIds);

Bytes EncodePlain(const Frame& inFrame, bool inWideIds);
// The plain frame compressed whole at zlib level 9.
Bytes EncodeCompressed(const Frame& inFrame, bool inWideIds);
// Wraps any bytes (a plain frame, or something broken on purpose) as a compressed frame.
Bytes WrapCompressed(std::span<const uint8_t> inPlain);

struct Decoded {
  Frame frame;  // payloadLength holds the header's value
  bool compressed = false;
  size_t size = 0;  // bytes the frame took on the wire
};

// Decodes one whole frame at the start of the bytes, checking every length and marker.
Decoded Decode(std::span<const uint8_t> inBytes, bool inWideIds);
// The size of the frame that starts here once its first 8 bytes are known, else nothing.
std::optional<size_t> FrameSize(std::span<const uint8_t> inPrefix);

// Appends typed parameter values and counts them.
class ParamWriter {
 public:
  explicit ParamWriter(bool inWideIds = false) : mWideIds(inWideIds) {}
  ParamWriter& Bool(bool inValue);
  ParamWriter& U8(uint8_t inValue);
  ParamWriter& I8(int8_t inValue) { return U8(static_cast<uint8_t>(inValue)); }
  ParamWriter& U16(uint16_t inValue);
  ParamWriter& I16(int16_t inValue) { return U16(static_cast<uint16_t>(inValue)); }
  ParamWriter& Char16(char16_t inValue) { return U16(inValue); }
  ParamWriter& U32(uint32_t inValue);
  ParamWriter& I32(int32_t inValue) { return U32(static_cast<uint32_t>(inValue)); }
  ParamWriter& U64(uint64_t inValue);
  ParamWriter& I64(int64_t inValue) { return U64(static_cast<uint64_t>(inValue)); }
  ParamWriter& Id(uint64_t inHandle);
  ParamWriter& F32(float inValue);
  ParamWriter& F64(double inValue);
  ParamWriter& StrA(std::string_view inText);
  ParamWriter& StrW(std::u16string_view inText);
  ParamWriter& Raw(std::span<const uint8_t> inBytes);

  const Bytes& bytes() const { return mBytes; }
  uint16_t count() const { return mCount; }
  // A frame carrying these parameters.
  Frame ToFrame(uint64_t inTarget, uint32_t inCommand, uint16_t inVersion = 0x378) const;

 private:
  void Number(uint64_t inValue, size_t inWidth);
  bool mWideIds;
  Bytes mBytes;
  uint16_t mCount = 0;
};

// A String as it arrived.
struct WireString {
  bool singleByte = true;
  std::string narrow;      // single-byte text
  std::u16string wide;     // UTF-16 text
};

// Reads typed parameter values; every read is checked against the bytes left.
class ParamReader {
 public:
  explicit ParamReader(std::span<const uint8_t> inBytes, bool inWideIds = false)
      : mBytes(inBytes), mWideIds(inWideIds) {}
  bool Bool() { return U8() != 0; }
  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  uint64_t U64();
  uint64_t Id() { return mWideIds ? U64() : U32(); }
  float F32();
  double F64();
  WireString Str();
  Bytes Raw(size_t inCount);
  size_t left() const { return mBytes.size() - mAt; }

 private:
  uint64_t Number(size_t inWidth);
  std::span<const uint8_t> mBytes;
  size_t mAt = 0;
  bool mWideIds;
};

// Malformed frames, each made from a good one by one change.
namespace bad {
// Writes a big-endian u32 / u16 over the bytes at that offset.
Bytes PatchU32(Bytes inFrame, size_t inOffset, uint32_t inValue);
Bytes PatchU16(Bytes inFrame, size_t inOffset, uint16_t inValue);
// The first inKeep bytes only.
Bytes Truncated(Bytes inFrame, size_t inKeep);
// A compressed frame whose inner frame's total length differs from the stated plain length.
Bytes CompressedInnerMismatch(const Frame& inFrame, bool inWideIds);
// A compressed frame whose compressed bytes were damaged after zlib made them.
Bytes CompressedDamaged(const Frame& inFrame, bool inWideIds);
}  // namespace bad

}  // namespace peer
