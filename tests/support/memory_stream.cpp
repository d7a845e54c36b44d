// The in-memory duplex stream of the tests.
#include "tests/support/memory_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "runtime/connection/Errors.h"

namespace zel::test {

namespace {

// The unsigned integer of a number's width, for its bit pattern.
template <class T>
using BitsOf = std::conditional_t<
    sizeof(T) == 8, uint64_t,
    std::conditional_t<sizeof(T) == 4, uint32_t,
                       std::conditional_t<sizeof(T) == 2, uint16_t, uint8_t>>>;

}  // namespace

const INTERFACE_ITEM MemoryStream::sInterfaces[] = {
    {I_IStream::kInterfaceId, &InterfaceCast<MemoryStream, I_IStream>},
    {I_OStream::kInterfaceId, &InterfaceCast<MemoryStream, I_OStream>},
    {0, nullptr},
};

MemoryStream::MemoryStream(uint32_t inWriteBuffer) : mWrite(inWriteBuffer) {}
MemoryStream::~MemoryStream() = default;

void MemoryStream::Feed(std::span<const uint8_t> inBytes) {
  mIn.insert(mIn.end(), inBytes.begin(), inBytes.end());
}

void MemoryStream::Clear() {
  mIn.clear();
  mReadAt = 0;
  mTimeouts.clear();
  mSent.clear();
  mCursor = 0;
}

void MemoryStream::FeedTimeout() { mTimeouts.push_back(mIn.size()); }

std::vector<uint8_t> MemoryStream::TakeSent() {
  std::vector<uint8_t> sent;
  sent.swap(mSent);
  return sent;
}

bool MemoryStream::get_IsEOF() const { return mLastError == err::kPeerClosed; }
bool MemoryStream::get_IsGood() const { return mLastError != err::kPeerClosed; }

uint32_t MemoryStream::TakePendingReply() { return mPending > 0 ? mPending-- : 0; }

uint32_t MemoryStream::AddPendingReply() {
  if (mPending < 1000) return ++mPending;
  mBroken = true;
  return mPending;
}

void MemoryStream::WriteRaw(const void* inBytes, uint32_t inCount) {
  if (mBroken) throw xStreamError(err::kSend);
  ++mRawWrites;
  const auto* bytes = static_cast<const uint8_t*>(inBytes);
  mSent.insert(mSent.end(), bytes, bytes + inCount);
}

void MemoryStream::ReadRaw(void* outBytes, uint32_t inCount) {
  if (mBroken) throw xStreamError(err::kReceive);
  const auto timeout = std::lower_bound(mTimeouts.begin(), mTimeouts.end(), mReadAt);
  const size_t stop = timeout != mTimeouts.end() ? *timeout : mIn.size();
  const size_t available = stop - mReadAt;
  const size_t taken = std::min<size_t>(available, inCount);
  if (taken != 0) std::memcpy(outBytes, mIn.data() + mReadAt, taken);
  mReadAt += taken;
  if (taken == inCount) return;
  if (timeout != mTimeouts.end()) {
    mTimeouts.erase(timeout);
    throw xStreamError(err::kReceive);
  }
  mLastError = err::kPeerClosed;
  throw xStreamError(taken == 0 ? err::kPeerClosed : err::kShortReceive);
}

// As the socket stream: a put that fills the buffer exactly flushes it; what is left after a
// flush goes into the buffer when it fits, else straight out.
void MemoryStream::Buffered(const void* inBytes, uint32_t inCount) {
  const uint32_t size = static_cast<uint32_t>(mWrite.size());
  if (size == 0) {
    WriteRaw(inBytes, inCount);
    return;
  }
  const auto* bytes = static_cast<const uint8_t*>(inBytes);
  const uint32_t room = size - mCursor;
  if (inCount < room) {
    std::memcpy(mWrite.data() + mCursor, bytes, inCount);
    mCursor += inCount;
    return;
  }
  std::memcpy(mWrite.data() + mCursor, bytes, room);
  mCursor += room;
  Flush();
  const uint32_t rest = inCount - room;
  if (rest <= size) {
    std::memcpy(mWrite.data(), bytes + room, rest);
    mCursor = rest;
  } else {
    WriteRaw(bytes + room, rest);
  }
}

void MemoryStream::Flush() {
  ++mFlushes;
  if (mCursor == 0) return;
  const uint32_t waiting = mCursor;
  mCursor = 0;
  WriteRaw(mWrite.data(), waiting);
}

template <class T>
I_OStream& MemoryStream::PutNumber(T inValue) {
  const auto bits = std::bit_cast<BitsOf<T>>(inValue);
  uint8_t bytes[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) {
    bytes[i] = static_cast<uint8_t>(bits >> (8 * (sizeof(T) - 1 - i)));
  }
  Buffered(bytes, sizeof(T));
  return *this;
}

template <class T>
I_IStream& MemoryStream::GetNumber(T& outValue) {
  uint8_t bytes[sizeof(T)];
  ReadRaw(bytes, sizeof(T));
  BitsOf<T> bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<BitsOf<T>>((bits << 8) | bytes[i]);
  outValue = std::bit_cast<T>(bits);
  return *this;
}

I_IStream& MemoryStream::get(char16_t* outText, int32_t inCount) {
  std::vector<uint8_t> bytes(2 * static_cast<size_t>(std::max(inCount, 0)));
  ReadRaw(bytes.data(), static_cast<uint32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size() / 2; ++i) {
    outText[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return *this;
}
I_IStream& MemoryStream::get(uint64_t& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(int64_t& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(double& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(float& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(uint32_t& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(int32_t& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(uint16_t& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(int16_t& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(char& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(uint8_t& outValue) { return GetNumber(outValue); }
I_IStream& MemoryStream::get(bool& outValue) {
  uint8_t byte = 0;
  GetNumber(byte);
  outValue = byte != 0;
  return *this;
}
I_IStream& MemoryStream::get(I_OStream&) { return *this; }
I_IStream& MemoryStream::get(void* outBytes, uint32_t inCount) {
  ReadRaw(outBytes, inCount);
  return *this;
}

// u32 0 alone for a null or empty text; else u32 length, form byte 1, the bytes.
I_OStream& MemoryStream::put(const char* inText, int32_t inLength) {
  if (inText == nullptr || inLength == 0) return PutNumber<uint32_t>(0);
  const uint32_t length = inLength == -1 ? static_cast<uint32_t>(std::strlen(inText))
                                         : static_cast<uint32_t>(inLength);
  PutNumber(length);
  if (length != 0) {
    PutNumber<uint8_t>(1);
    Buffered(inText, length);
  }
  return *this;
}

// u32 0 for a null text; else u32 length in units, form byte 0, each unit low byte first.
I_OStream& MemoryStream::put(const char16_t* inText, int32_t inLength) {
  if (inText == nullptr) return PutNumber<uint32_t>(0);
  const uint32_t length = inLength == -1
                              ? static_cast<uint32_t>(std::char_traits<char16_t>::length(inText))
                              : static_cast<uint32_t>(inLength);
  PutNumber(length);
  if (length != 0) {
    PutNumber<uint8_t>(0);
    std::vector<uint8_t> bytes(2 * size_t{length});
    for (uint32_t i = 0; i < length; ++i) {
      bytes[2 * i] = static_cast<uint8_t>(inText[i]);
      bytes[2 * i + 1] = static_cast<uint8_t>(inText[i] >> 8);
    }
    Buffered(bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  return *this;
}
I_OStream& MemoryStream::put(uint64_t inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(int64_t inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(double inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(float inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(uint32_t inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(int32_t inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(uint16_t inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(int16_t inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(char inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(uint8_t inValue) { return PutNumber(inValue); }
I_OStream& MemoryStream::put(bool inValue) { return PutNumber<uint8_t>(inValue ? 1 : 0); }
I_OStream& MemoryStream::put(I_IStream& inSource) {
  inSource.get(static_cast<I_OStream&>(*this));
  return *this;
}
I_OStream& MemoryStream::put(const void* inBytes, uint32_t inCount) {
  Buffered(inBytes, inCount);
  return *this;
}

}  // namespace zel::test
