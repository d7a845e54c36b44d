// The typed reads and buffered writes of a socket stream.
#include "runtime/net/Binary_Socket_Stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zel {

namespace {

constexpr uint8_t kSingleByteText = 1;  // form byte: single-byte text follows
constexpr uint8_t kUtf16Text = 0;       // form byte: UTF-16 follows, low byte first

uint32_t WideLength(const char16_t* inText) {
  uint32_t length = 0;
  while (inText[length] != 0) ++length;
  return length;
}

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
  const uint32_t room = static_cast<uint32_t>(mEnd - mCursor);
  if (inCount < room) {
    std::memcpy(mCursor, inBytes, inCount);
    mCursor += inCount;
    return;
  }
  // Fills the buffer exactly (an exact fit flushes too), then the rest.
  std::memcpy(mCursor, inBytes, room);
  mCursor += room;
  Flush();
  const uint32_t rest = inCount - room;
  if (rest <= mBufferSize) {
    if (rest != 0) std::memcpy(mCursor, inBytes + room, rest);
    mCursor += rest;
  } else {
    WriteRaw(inBytes + room, rest);
  }
}

void Binary_Socket_Stream::Flush() {
  if (mCursor == mStart) return;
  WriteRaw(mStart, static_cast<uint32_t>(mCursor - mStart));
  mCursor = mStart;
}

template <class Unsigned>
void Binary_Socket_Stream::PutBigEndian(Unsigned inValue) {
  uint8_t bytes[sizeof(Unsigned)];
  for (size_t i = 0; i < sizeof(Unsigned); ++i) {
    bytes[i] = static_cast<uint8_t>(inValue >> (8 * (sizeof(Unsigned) - 1 - i)));
  }
  WriteBuffered(bytes, sizeof bytes);
}

template <class Unsigned>
Unsigned Binary_Socket_Stream::GetBigEndian() {
  uint8_t bytes[sizeof(Unsigned)];
  ReadRaw(bytes, sizeof bytes);
  Unsigned value = 0;
  for (uint8_t byte : bytes) value = static_cast<Unsigned>((value << 8) | byte);
  return value;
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

I_IStream& Binary_Socket_Stream::get(uint64_t& outValue) {
  outValue = GetBigEndian<uint64_t>();
  return *this;
}
I_IStream& Binary_Socket_Stream::get(int64_t& outValue) {
  outValue = static_cast<int64_t>(GetBigEndian<uint64_t>());
  return *this;
}
I_IStream& Binary_Socket_Stream::get(double& outValue) {
  outValue = std::bit_cast<double>(GetBigEndian<uint64_t>());
  return *this;
}
I_IStream& Binary_Socket_Stream::get(float& outValue) {
  outValue = std::bit_cast<float>(GetBigEndian<uint32_t>());
  return *this;
}
I_IStream& Binary_Socket_Stream::get(uint32_t& outValue) {
  outValue = GetBigEndian<uint32_t>();
  return *this;
}
I_IStream& Binary_Socket_Stream::get(int32_t& outValue) {
  outValue = static_cast<int32_t>(GetBigEndian<uint32_t>());
  return *this;
}
I_IStream& Binary_Socket_Stream::get(uint16_t& outValue) {
  outValue = GetBigEndian<uint16_t>();
  return *this;
}
I_IStream& Binary_Socket_Stream::get(int16_t& outValue) {
  outValue = static_cast<int16_t>(GetBigEndian<uint16_t>());
  return *this;
}
I_IStream& Binary_Socket_Stream::get(char& outValue) {
  outValue = static_cast<char>(GetBigEndian<uint8_t>());
  return *this;
}
I_IStream& Binary_Socket_Stream::get(uint8_t& outValue) {
  outValue = GetBigEndian<uint8_t>();
  return *this;
}
I_IStream& Binary_Socket_Stream::get(bool& outValue) {
  outValue = GetBigEndian<uint8_t>() != 0;
  return *this;
}
I_IStream& Binary_Socket_Stream::get(I_OStream&) { return *this; }
I_IStream& Binary_Socket_Stream::get(void* outBytes, uint32_t inCount) {
  ReadRaw(outBytes, inCount);
  return *this;
}

// Writes u32 0 alone for no text or a length of 0; -1 means up to the terminator.
I_OStream& Binary_Socket_Stream::put(const char* inText, int32_t inLength) {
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

// Writes u32 0 alone for no text; -1 means up to the terminator.
I_OStream& Binary_Socket_Stream::put(const char16_t* inText, int32_t inLength) {
  if (inText == nullptr) return put(uint32_t{0});
  const uint32_t length = inLength == -1 ? WideLength(inText) : static_cast<uint32_t>(inLength);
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

I_OStream& Binary_Socket_Stream::put(uint64_t inValue) {
  PutBigEndian(inValue);
  return *this;
}
I_OStream& Binary_Socket_Stream::put(int64_t inValue) {
  PutBigEndian(static_cast<uint64_t>(inValue));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(double inValue) {
  PutBigEndian(std::bit_cast<uint64_t>(inValue));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(float inValue) {
  PutBigEndian(std::bit_cast<uint32_t>(inValue));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(uint32_t inValue) {
  PutBigEndian(inValue);
  return *this;
}
I_OStream& Binary_Socket_Stream::put(int32_t inValue) {
  PutBigEndian(static_cast<uint32_t>(inValue));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(uint16_t inValue) {
  PutBigEndian(inValue);
  return *this;
}
I_OStream& Binary_Socket_Stream::put(int16_t inValue) {
  PutBigEndian(static_cast<uint16_t>(inValue));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(char inValue) {
  PutBigEndian(static_cast<uint8_t>(inValue));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(uint8_t inValue) {
  PutBigEndian(inValue);
  return *this;
}
I_OStream& Binary_Socket_Stream::put(bool inValue) {
  PutBigEndian(static_cast<uint8_t>(inValue ? 1 : 0));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(I_IStream& inSource) {
  inSource.get(static_cast<I_OStream&>(*this));
  return *this;
}
I_OStream& Binary_Socket_Stream::put(const void* inBytes, uint32_t inCount) {
  WriteBuffered(static_cast<const uint8_t*>(inBytes), inCount);
  return *this;
}

}  // namespace zel
