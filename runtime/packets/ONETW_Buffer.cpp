// Growth of the packet buffer.
#include "runtime/packets/ONETW_Buffer.h"

#include "platform/crypto/MD5.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "runtime/errors/Errors.h"
#include "runtime/packets/FrameLayout.h"

namespace zel {

namespace {

// Through operator new, which raises std::bad_alloc when memory runs out.
uint8_t* Allocate(uint32_t inCapacity) {
  return static_cast<uint8_t*>(::operator new(inCapacity != 0 ? inCapacity : 1));
}

}  // namespace

ONETW_Buffer::ONETW_Buffer(uint32_t inCapacity)
    : mData(Allocate(inCapacity)), mCapacity(inCapacity), mCursor(mData) {}

ONETW_Buffer::~ONETW_Buffer() { ::operator delete(mData); }

uint32_t ONETW_Buffer::GrownCapacity(uint32_t inCapacity, uint64_t inNeeded) {
  constexpr double kLargest = static_cast<double>(frame::kMaxFrameBytes);
  double capacity = std::max<uint32_t>(inCapacity, 2);  // 1 × 1.7 would truncate to 1 again
  // One step is taken whatever inNeeded is, and growth stops strictly above it unless the cap is
  // reached: from 8 with 13 needed, 13 is not enough and 22 is returned.
  do {
    // Cut to whole bytes at each step: 2 grows to 3, 5, 8, 13. The cap keeps the final cast within
    // 32 bits.
    capacity = std::min(static_cast<double>(static_cast<uint64_t>(capacity * 1.7)), kLargest);
  } while (capacity <= static_cast<double>(inNeeded) && capacity < kLargest);
  return static_cast<uint32_t>(capacity);
}

// A new block of that capacity takes the bytes written so far; the old one is freed.
void ONETW_Buffer::Reallocate(uint32_t inCapacity) {
  // Allocated before any member changes, so std::bad_alloc leaves the old block and the cursor as
  // they were.
  uint8_t* const grown = Allocate(inCapacity);
  if (mSize != 0) std::memcpy(grown, mData, mSize);
  // Taken while mData is still the old block, which the cursor points into.
  const uint32_t offset = this->offset();
  ::operator delete(mData);
  mData = grown;
  mCapacity = inCapacity;
  mCursor = mData + offset;
}

void ONETW_Buffer::GrowTo(uint32_t inCapacity) {
  if (inCapacity > mCapacity) Reallocate(inCapacity);
}

void ONETW_Buffer::Wipe() noexcept { SecureWipe(mData, mCapacity); }

uint8_t* ONETW_Buffer::ExtendBeyondCapacity(uint64_t inCount) {
  // Summed in 64 bits, so that an offset near 4 GiB cannot wrap past the check below.
  const uint64_t needed = uint64_t{offset()} + inCount;
  if (needed > frame::kMaxFrameBytes) {
    char message[96];
    std::snprintf(message, sizeof message, "a frame of %llu bytes is longer than a frame can be",
                  static_cast<unsigned long long>(needed));
    throw xConnectionError(err::kMalformedFrame, message);
  }
  Reallocate(GrownCapacity(mCapacity, needed));
  mCursor = mData + mSize;
  uint8_t* at = mCursor;
  mCursor += inCount;
  mSize += static_cast<uint32_t>(inCount);
  // The caller has yet to fill these bytes, and the pointer holds only until the next Reallocate
  // frees this block.
  return at;
}

}  // namespace zel
