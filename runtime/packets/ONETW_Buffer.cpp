// Growth of the packet buffer.
#include "runtime/packets/ONETW_Buffer.h"

#include "platform/crypto/MD5.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "runtime/errors/Errors.h"
#include "runtime/packets/FrameLayout.h"

namespace zel {

namespace {

uint8_t* Allocate(uint32_t inCapacity) {
  auto* data = static_cast<uint8_t*>(std::malloc(inCapacity != 0 ? inCapacity : 1));
  if (data == nullptr) throw std::bad_alloc();
  return data;
}

}  // namespace

ONETW_Buffer::ONETW_Buffer(uint32_t inCapacity)
    : mData(Allocate(inCapacity)), mCapacity(inCapacity), mCursor(mData) {}

ONETW_Buffer::~ONETW_Buffer() { std::free(mData); }

uint32_t ONETW_Buffer::GrownCapacity(uint32_t inCapacity, uint64_t inNeeded) {
  constexpr double kLargest = static_cast<double>(frame::kMaxFrameBytes);
  double capacity = std::max<uint32_t>(inCapacity, 2);  // 1 × 1.7 would truncate to 1 again
  do {
    capacity = std::min(static_cast<double>(static_cast<uint64_t>(capacity * 1.7)), kLargest);
  } while (capacity <= static_cast<double>(inNeeded) && capacity < kLargest);
  return static_cast<uint32_t>(capacity);
}

void ONETW_Buffer::Wipe() noexcept { SecureWipe(mData, mCapacity); }

uint8_t* ONETW_Buffer::ExtendBeyondCapacity(uint64_t inCount) {
  const uint64_t needed = uint64_t{offset()} + inCount;
  if (needed > frame::kMaxFrameBytes) {
    char message[96];
    std::snprintf(message, sizeof message, "a frame of %llu bytes is longer than a frame can be",
                  static_cast<unsigned long long>(needed));
    throw xConnectionError(err::kMalformedFrame, message);
  }
  const uint32_t capacity = GrownCapacity(mCapacity, needed);
  // realloc moves the bytes written so far, or keeps them where they are when it can grow the
  // block in place.
  auto* grown = static_cast<uint8_t*>(std::realloc(mData, capacity));
  if (grown == nullptr) throw std::bad_alloc();
  mData = grown;
  mCapacity = capacity;
  mCursor = mData + mSize;
  uint8_t* at = mCursor;
  mCursor += inCount;
  mSize += static_cast<uint32_t>(inCount);
  return at;
}

}  // namespace zel
