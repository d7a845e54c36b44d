// zel::Time_Value: the time-out that endpoints, connects and the TLS waits take.
#pragma once

#include <climits>
#include <cstdint>

#include "platform/core/Export.h"

namespace zel {

class OSTRANA_EXPORT Time_Value {
 public:
  Time_Value(uint32_t inSeconds, uint32_t inMicroseconds) noexcept
      : mSeconds(inSeconds), mMicroseconds(inMicroseconds) {}

  uint32_t sec() const noexcept { return mSeconds; }
  uint32_t usec() const noexcept { return mMicroseconds; }

  // The whole time in milliseconds for a wait, microseconds rounded up so that a time-out
  // never becomes shorter; capped at the longest wait the system takes.
  int ToWaitMilliseconds() const noexcept {
    const uint64_t ms = uint64_t{mSeconds} * 1000 + (uint64_t{mMicroseconds} + 999) / 1000;
    return ms > uint64_t{INT_MAX} ? INT_MAX : static_cast<int>(ms);
  }

 private:
  uint32_t mSeconds;
  uint32_t mMicroseconds;
};

}  // namespace zel
