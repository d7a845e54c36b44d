// The typed reads and buffered writes of a socket stream.
#include "runtime/net/Binary_Socket_Stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/crypto/MD5.h"
#include "runtime/errors/Errors.h"

namespace zel {

namespace {

constexpr uint8_t kSingleByteText = 1;  // form byte: single-byte text follows
constexpr uint8_t kUtf16Text = 0;       // form byte: UTF-16 follows, low byte first

// A length below -1 would become a count of about 4 GiB, read from past the caller's text.
void RefuseNegativeLength(int32_t inLength) {
  if (inLength < -1) throw xFeatureError(err::kFeature, "negative text length");
}

template <size_t Size>
using UnsignedOfSize = std::conditional_t<Size == 1, uint8_t,
                       std::conditional_t<Size == 2, uint16_t, std::conditional_t<Size == 4, uint32_t, uint64_t>>>;

}  // namespace

Binary_Socket_Stream::~Binary_Socket_Stream() { delete[] mStart; }

void Binary_Socket_Stream::SetWriteBuffer(uint32_t inSize) {
  uint8_t* block = inSize == 0 ? nullptr : new uint8_t[inSize];
  delete[] mStart;
  mBufferSize = inSize;
  mStart = block;
  mEnd = block == nullptr ? nullptr : block + inSize;
  mCursor = block;
}

void Binary_Socket_Stream::WriteBuffered(const uint8_t* inBytes, uint32_t inCount) {
  if (mBufferSize == 0) {
    WriteRaw(inBytes, inCount);
    return;
  }
  const auto append = [this](const uint8_t* inFrom, uint32_t inLength) {
    if (inLength != 0) std::memcpy(mCursor, inFrom, inLength);
    mCursor += inLength;
  };
  const uint32_t room = static_cast<uint32_t>(mEnd - mCursor);
  if (inCount < room) {
    append(inBytes, inCount);
    return;
  }
  // Fills the buffer exactly (an exact fit flushes too), then the rest.
  append(inBytes, room);
  Flush();
  const uint32_t rest = inCount - room;
  if (rest <= mBufferSize) {
    append(inBytes + room, rest);
  } else {
    WriteRaw(inBytes + room, rest);
  }
}

void Binary_Socket_Stream::WipeBuffer() noexcept {
  if (mStart != nullptr) SecureWipe(mStart, static_cast<size_t>(mEnd - mStart));
}

// The buffer is empty afterwards whether the write succeeds or not: bytes of a failed write
// are never sent later (the stream is broken then anyway).
void Binary_Socket_Stream::Flush() {
  if (mCursor == mStart) return;
  const auto count = static_cast<uint32_t>(mCursor - mStart);
  mCursor = mStart;
  WriteRaw(mStart, count);
}

// Numbers of every width travel as their bits, big-endian: a signed value as its two's
// complement, a floating-point value as its IEEE 754 bits.
template <class Number>
I_OStream& Binary_Socket_Stream::PutNumber(Number inValue) {
  const auto bits = std::bit_cast<UnsignedOfSize<sizeof(Number)>>(inValue);
  uint8_t bytes[sizeof(Number)];
  for (size_t i = 0; i < sizeof(Number); ++i) {
    bytes[i] = static_cast<uint8_t>(bits >> (8 * (sizeof(Number) - 1 - i)));
  }
  WriteBuffered(bytes, sizeof bytes);
  return *this;
}

template <class Number>
I_IStream& Binary_Socket_Stream::GetNumber(Number& outValue) {
  using Bits = UnsignedOfSize<sizeof(Number)>;
  uint8_t bytes[sizeof(Number)];
  ReadRaw(bytes, sizeof bytes);
  Bits bits = 0;
  for (uint8_t byte : bytes) bits = static_cast<Bits>((bits << 8) | byte);
  outValue = std::bit_cast<Number>(bits);
  return *this;
}

I_OStream& Binary_Socket_Stream::put(char16_t inChar) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(inChar), static_cast<uint8_t>(inChar >> 8)};
  WriteBuffered(bytes, 2);
  return *this;
}

I_IStream& Binary_Socket_Stream::get(char16_t& outChar) {
  uint8_t bytes[2];
  ReadRaw(bytes, 2);
  outChar = static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
  return *this;
}

// Reads 2 x inCount bytes into the text and puts each pair in place, low byte first.
I_IStream& Binary_Socket_Stream::get(char16_t* outText, int32_t inCount) {
  if (inCount <= 0) return *this;
  const uint32_t count = static_cast<uint32_t>(inCount);
  auto* bytes = reinterpret_cast<uint8_t*>(outText);
  ReadRaw(bytes, 2 * count);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t pair[2];
    std::memcpy(pair, bytes + 2 * i, 2);
    outText[i] = static_cast<char16_t>(pair[0] | (pair[1] << 8));
  }
  return *this;
}

I_IStream& Binary_Socket_Stream::get(uint64_t& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(int64_t& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(double& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(float& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(uint32_t& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(int32_t& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(uint16_t& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(int16_t& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(char& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(uint8_t& outValue) { return GetNumber(outValue); }
I_IStream& Binary_Socket_Stream::get(bool& outValue) {
  uint8_t byte = 0;
  GetNumber(byte);
  outValue = byte != 0;
  return *this;
}
I_IStream& Binary_Socket_Stream::get(I_OStream&) { return *this; }
I_IStream& Binary_Socket_Stream::get(void* outBytes, uint32_t inCount) {
  ReadRaw(outBytes, inCount);
  return *this;
}

// Writes u32 0 alone for no text or a length of 0; -1 means up to the terminator, and any
// other negative length is refused with xFeatureError 0xA000 before anything is written.
I_OStream& Binary_Socket_Stream::put(const char* inText, int32_t inLength) {
  RefuseNegativeLength(inLength);
  if (inText == nullptr || inLength == 0) return put(uint32_t{0});
  const uint32_t length = inLength == -1 ? static_cast<uint32_t>(std::strlen(inText))
                                         : static_cast<uint32_t>(inLength);
  put(length);
  if (length != 0) {
    put(kSingleByteText);
    WriteBuffered(reinterpret_cast<const uint8_t*>(inText), length);
  }
  return *this;
}

// Writes u32 0 alone for no text; -1 means up to the terminator; other negative lengths as
// for the single-byte text.
I_OStream& Binary_Socket_Stream::put(const char16_t* inText, int32_t inLength) {
  RefuseNegativeLength(inLength);
  if (inText == nullptr) return put(uint32_t{0});
  const uint32_t length = inLength == -1
                              ? static_cast<uint32_t>(std::char_traits<char16_t>::length(inText))
                              : static_cast<uint32_t>(inLength);
  put(length);
  if (length == 0) return *this;
  put(kUtf16Text);
  uint8_t chunk[512];
  for (uint32_t done = 0; done < length;) {
    const uint32_t count = std::min<uint32_t>(length - done, sizeof chunk / 2);
    for (uint32_t i = 0; i < count; ++i) {
      chunk[2 * i] = static_cast<uint8_t>(inText[done + i]);
      chunk[2 * i + 1] = static_cast<uint8_t>(inText[done + i] >> 8);
    }
    WriteBuffered(chunk, 2 * count);
    done += count;
  }
  return *this;
}

I_OStream& Binary_Socket_Stream::put(uint64_t inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(int64_t inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(double inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(float inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(uint32_t inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(int32_t inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(uint16_t inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(int16_t inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(char inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(uint8_t inValue) { return PutNumber(inValue); }
I_OStream& Binary_Socket_Stream::put(bool inValue) { return PutNumber(uint8_t{inValue ? uint8_t{1} : uint8_t{0}}); }
I_OStream& Binary_Socket_Stream::put(I_IStream& inSource) {
  inSource.get(static_cast<I_OStream&>(*this));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(const void* inBytes, uint32_t inCount) {
  WriteBuffered(static_cast<const uint8_t*>(inBytes), inCount);
  return *this;
}

}  // namespace zel
