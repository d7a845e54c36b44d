// The peer's frame encoder and decoder and its typed values, over zlib for compressed frames.
#include "tests/peer/wire_codec.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

namespace peer {

namespace {

void AppendBE(Bytes& ioBytes, uint64_t inValue, size_t inWidth) {
  for (size_t i = inWidth; i-- > 0;) ioBytes.push_back(static_cast<uint8_t>(inValue >> (8 * i)));
}

uint64_t ReadBE(std::span<const uint8_t> inBytes, size_t inAt, size_t inWidth) {
  if (inAt + inWidth > inBytes.size()) {
    throw CodecError("frame too short for a field at offset " + std::to_string(inAt));
  }
  uint64_t value = 0;
  for (size_t i = 0; i < inWidth; ++i) value = (value << 8) | inBytes[inAt + i];
  return value;
}

Bytes Deflate(std::span<const uint8_t> inPlain) {
  uLongf size = compressBound(static_cast<uLong>(inPlain.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, inPlain.data(), static_cast<uLong>(inPlain.size()), 9) != Z_OK) {
    throw CodecError("zlib could not compress");
  }
  out.resize(size);
  return out;
}

Decoded DecodePlain(std::span<const uint8_t> inBytes, bool inWideIds) {
  const size_t header = HeaderSize(inWideIds);
  const uint32_t total = static_cast<uint32_t>(ReadBE(inBytes, 4, 4));
  if (total < header + 4) throw CodecError("total length " + std::to_string(total) + " too short");
  if (total > inBytes.size()) throw CodecError("frame cut short");
  if (ReadBE(inBytes, total - 4, 4) != kTrailer) throw CodecError("bad trailer");
  Decoded out;
  out.size = total;
  Frame& frame = out.frame;
  frame.version = static_cast<uint16_t>(ReadBE(inBytes, 8, 2));
  const size_t idWidth = inWideIds ? 8 : 4;
  frame.target = ReadBE(inBytes, 10, idWidth);
  size_t at = 10 + idWidth;
  frame.command = static_cast<uint32_t>(ReadBE(inBytes, at, 4));
  frame.reserved = static_cast<uint16_t>(ReadBE(inBytes, at + 4, 2));
  frame.paramCount = static_cast<uint16_t>(ReadBE(inBytes, at + 6, 2));
  frame.payloadLength = static_cast<uint32_t>(ReadBE(inBytes, at + 8, 4));
  frame.params.assign(inBytes.begin() + static_cast<ptrdiff_t>(header),
                      inBytes.begin() + static_cast<ptrdiff_t>(total - 4));
  return out;
}

}  // namespace

size_t HeaderSize(bool inWideIds) { return inWideIds ? 30 : 26; }

Bytes EncodePlain(const Frame& inFrame, bool inWideIds) {
  Bytes out;
  const size_t total = HeaderSize(inWideIds) + inFrame.params.size() + 4;
  out.reserve(total);
  AppendBE(out, kPlainMagic, 4);
  AppendBE(out, total, 4);
  AppendBE(out, inFrame.version, 2);
  AppendBE(out, inWideIds ? inFrame.target : static_cast<uint32_t>(inFrame.target),
           inWideIds ? 8 : 4);
  AppendBE(out, inFrame.command, 4);
  AppendBE(out, inFrame.reserved, 2);
  AppendBE(out, inFrame.paramCount, 2);
  AppendBE(out, inFrame.payloadLength.value_or(static_cast<uint32_t>(inFrame.params.size())), 4);
  out.insert(out.end(), inFrame.params.begin(), inFrame.params.end());
  AppendBE(out, kTrailer, 4);
  return out;
}

Bytes WrapCompressed(std::span<const uint8_t> inPlain) {
  const Bytes packed = Deflate(inPlain);
  Bytes out;
  AppendBE(out, kCompressedMagic, 4);
  AppendBE(out, 16 + packed.size() + 4, 4);
  AppendBE(out, inPlain.size(), 4);
  AppendBE(out, packed.size(), 4);
  out.insert(out.end(), packed.begin(), packed.end());
  AppendBE(out, kEndMarker, 4);
  return out;
}

Bytes EncodeCompressed(const Frame& inFrame, bool inWideIds) {
  return WrapCompressed(EncodePlain(inFrame, inWideIds));
}

std::optional<size_t> FrameSize(std::span<const uint8_t> inPrefix) {
  if (inPrefix.size() < 8) return std::nullopt;
  return static_cast<size_t>(ReadBE(inPrefix, 4, 4));
}

Decoded Decode(std::span<const uint8_t> inBytes, bool inWideIds) {
  const uint32_t magic = static_cast<uint32_t>(ReadBE(inBytes, 0, 4));
  if (magic == kPlainMagic) return DecodePlain(inBytes, inWideIds);
  if (magic != kCompressedMagic) throw CodecError("bad magic");
  const uint32_t total = static_cast<uint32_t>(ReadBE(inBytes, 4, 4));
  const uint32_t plain = static_cast<uint32_t>(ReadBE(inBytes, 8, 4));
  const uint32_t packed = static_cast<uint32_t>(ReadBE(inBytes, 12, 4));
  if (uint64_t{total} != 20 + uint64_t{packed}) throw CodecError("compressed total mismatch");
  if (total > inBytes.size()) throw CodecError("compressed frame cut short");
  if (ReadBE(inBytes, 16 + packed, 4) != kEndMarker) throw CodecError("bad end marker");
  Bytes inner(plain);
  uLongf produced = plain;
  if (uncompress(inner.data(), &produced, inBytes.data() + 16, packed) != Z_OK ||
      produced != plain) {
    throw CodecError("compressed bytes do not give the plain length");
  }
  Decoded out = DecodePlain(inner, inWideIds);
  if (out.size != plain) throw CodecError("inner frame length differs from the plain length");
  out.compressed = true;
  out.size = total;
  return out;
}

void ParamWriter::Number(uint64_t inValue, size_t inWidth) {
  AppendBE(mBytes, inValue, inWidth);
  ++mCount;
}

ParamWriter& ParamWriter::Bool(bool inValue) { return U8(inValue ? 1 : 0); }
ParamWriter& ParamWriter::U8(uint8_t inValue) { Number(inValue, 1); return *this; }
ParamWriter& ParamWriter::U16(uint16_t inValue) { Number(inValue, 2); return *this; }
ParamWriter& ParamWriter::U32(uint32_t inValue) { Number(inValue, 4); return *this; }
ParamWriter& ParamWriter::U64(uint64_t inValue) { Number(inValue, 8); return *this; }
ParamWriter& ParamWriter::Id(uint64_t inHandle) {
  return mWideIds ? U64(inHandle) : U32(static_cast<uint32_t>(inHandle));
}
ParamWriter& ParamWriter::F32(float inValue) { return U32(std::bit_cast<uint32_t>(inValue)); }
ParamWriter& ParamWriter::F64(double inValue) { return U64(std::bit_cast<uint64_t>(inValue)); }

ParamWriter& ParamWriter::StrA(std::string_view inText) {
  AppendBE(mBytes, inText.size(), 4);
  if (!inText.empty()) {
    mBytes.push_back(1);
    mBytes.insert(mBytes.end(), inText.begin(), inText.end());
  }
  ++mCount;
  return *this;
}

ParamWriter& ParamWriter::StrW(std::u16string_view inText) {
  AppendBE(mBytes, inText.size(), 4);
  if (!inText.empty()) {
    mBytes.push_back(0);
    for (char16_t unit : inText) {
      mBytes.push_back(static_cast<uint8_t>(unit & 0xFF));
      mBytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
  }
  ++mCount;
  return *this;
}

ParamWriter& ParamWriter::Raw(std::span<const uint8_t> inBytes) {
  mBytes.insert(mBytes.end(), inBytes.begin(), inBytes.end());
  ++mCount;
  return *this;
}

Frame ParamWriter::ToFrame(uint64_t inTarget, uint32_t inCommand, uint16_t inVersion) const {
  Frame frame;
  frame.version = inVersion;
  frame.target = inTarget;
  frame.command = inCommand;
  frame.paramCount = mCount;
  frame.params = mBytes;
  return frame;
}

uint64_t ParamReader::Number(size_t inWidth) {
  if (inWidth > left()) {
    throw CodecError("value of " + std::to_string(inWidth) + " bytes at offset " +
                     std::to_string(mAt) + " passes the end");
  }
  const uint64_t value = ReadBE(mBytes, mAt, inWidth);
  mAt += inWidth;
  return value;
}

uint8_t ParamReader::U8() { return static_cast<uint8_t>(Number(1)); }
uint16_t ParamReader::U16() { return static_cast<uint16_t>(Number(2)); }
uint32_t ParamReader::U32() { return static_cast<uint32_t>(Number(4)); }
uint64_t ParamReader::U64() { return Number(8); }
float ParamReader::F32() { return std::bit_cast<float>(U32()); }
double ParamReader::F64() { return std::bit_cast<double>(U64()); }

WireString ParamReader::Str() {
  WireString out;
  const uint32_t length = U32();
  if (length == 0) return out;
  out.singleByte = U8() != 0;
  const Bytes text = Raw(out.singleByte ? size_t{length} : 2 * size_t{length});
  if (out.singleByte) {
    out.narrow.assign(text.begin(), text.end());
  } else {
    for (size_t i = 0; i < length; ++i) {
      out.wide.push_back(static_cast<char16_t>(text[2 * i] | (text[2 * i + 1] << 8)));
    }
  }
  return out;
}

Bytes ParamReader::Raw(size_t inCount) {
  if (inCount > left()) {
    throw CodecError(std::to_string(inCount) + " bytes at offset " + std::to_string(mAt) +
                     " pass the end");
  }
  Bytes out(mBytes.begin() + static_cast<ptrdiff_t>(mAt),
            mBytes.begin() + static_cast<ptrdiff_t>(mAt + inCount));
  mAt += inCount;
  return out;
}

namespace bad {

Bytes PatchU32(Bytes inFrame, size_t inOffset, uint32_t inValue) {
  for (size_t i = 0; i < 4; ++i) inFrame.at(inOffset + i) = static_cast<uint8_t>(inValue >> (24 - 8 * i));
  return inFrame;
}

Bytes PatchU16(Bytes inFrame, size_t inOffset, uint16_t inValue) {
  inFrame.at(inOffset) = static_cast<uint8_t>(inValue >> 8);
  inFrame.at(inOffset + 1) = static_cast<uint8_t>(inValue);
  return inFrame;
}

Bytes Truncated(Bytes inFrame, size_t inKeep) {
  inFrame.resize(std::min(inKeep, inFrame.size()));
  return inFrame;
}

// The inner frame says it is 4 bytes longer than the plain length the outer header states.
Bytes CompressedInnerMismatch(const Frame& inFrame, bool inWideIds) {
  Bytes plain = EncodePlain(inFrame, inWideIds);
  plain = PatchU32(std::move(plain), 4, static_cast<uint32_t>(plain.size() + 4));
  return WrapCompressed(plain);
}

// Flips the bits of the zlib stream's last byte (part of its Adler-32 check), so that every
// plain byte still comes out but the stream no longer checks.
Bytes CompressedDamaged(const Frame& inFrame, bool inWideIds) {
  Bytes frame = EncodeCompressed(inFrame, inWideIds);
  frame.at(frame.size() - 5) ^= 0xFF;
  return frame;
}

}  // namespace bad

}  // namespace peer
