// Growth of the packet buffer.
#include "runtime/packets/ONETW_Buffer.h"

#include <algorithm>
#include <cstdio>

#include "runtime/connection/Errors.h"
#include "runtime/packets/FrameLayout.h"

namespace zel {

ONETW_Buffer::ONETW_Buffer(uint32_t inCapacity)
    : mData(new uint8_t[inCapacity]), mCapacity(inCapacity), mCursor(mData) {}

ONETW_Buffer::~ONETW_Buffer() { delete[] mData; }

uint32_t ONETW_Buffer::GrownCapacity(uint32_t inCapacity, uint64_t inNeeded) {
  constexpr double kLargest = static_cast<double>(frame::kMaxFrameBytes);
  double capacity = std::max<uint32_t>(inCapacity, 2);  // 1 × 1.7 would truncate to 1 again
  do {
    capacity = std::min(static_cast<double>(static_cast<uint64_t>(capacity * 1.7)), kLargest);
  } while (capacity <= static_cast<double>(inNeeded) && capacity < kLargest);
  return static_cast<uint32_t>(capacity);
}

uint8_t* ONETW_Buffer::ExtendBeyondCapacity(uint64_t inCount) {
  const uint64_t needed = uint64_t{offset()} + inCount;
  if (needed > frame::kMaxFrameBytes) {
    char message[96];
    std::snprintf(message, sizeof message, "a frame of %llu bytes is longer than a frame can be",
                  static_cast<unsigned long long>(needed));
    throw xConnectionError(err::kMalformedFrame, message);
  }
  const uint32_t capacity = GrownCapacity(mCapacity, needed);
  auto* grown = new uint8_t[capacity];
  if (mSize != 0) std::memcpy(grown, mData, mSize);
  delete[] mData;
  mData = grown;
  mCapacity = capacity;
  mCursor = mData + mSize;
  uint8_t* at = mCursor;
  mCursor += inCount;
  mSize += static_cast<uint32_t>(inCount);
  return at;
}

}  // namespace zel
