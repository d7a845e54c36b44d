// zel::Deadline: the moment by which a whole step must end (an opening sequence, a probe, a
// TLS handshake), however many receives or waits it takes. Each wait of the step asks how much
// time remains instead of starting its own time-out again.
#pragma once

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>

#include "runtime/net/Time_Value.h"

namespace zel {

class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  // No deadline: waits are not bounded by it.
  Deadline() noexcept = default;

  // inSpan from now.
  static Deadline After(const Time_Value& inSpan) noexcept {
    return Deadline(Clock::now() + std::chrono::seconds(inSpan.sec()) +
                    std::chrono::microseconds(inSpan.usec()));
  }
  // inSeconds from now; 0 seconds gives no deadline, as a time-out of 0 means none.
  static Deadline AfterSeconds(uint32_t inSeconds) noexcept {
    return inSeconds == 0 ? Deadline() : After(Time_Value(inSeconds, 0));
  }

  // The earlier of two; one that is not set is later than every one that is.
  static Deadline Earlier(const Deadline& inA, const Deadline& inB) noexcept {
    if (!inA.mSet) return inB;
    if (!inB.mSet) return inA;
    return inA.mAt <= inB.mAt ? inA : inB;
  }

  bool IsSet() const noexcept { return mSet; }
  bool HasPassed() const noexcept { return mSet && Clock::now() >= mAt; }

  // Milliseconds a wait may take: what remains, rounded up (so that a wait never ends before
  // the deadline), 0 once it has passed, and -1 (no limit) when it is not set.
  int WaitMilliseconds() const noexcept {
    if (!mSet) return -1;
    const auto left = mAt - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
  }

  // The same for a wait that has a bound of its own too (null: none): the shorter of the two.
  int WaitMilliseconds(const Time_Value* inPerWait) const noexcept {
    const int own = WaitMilliseconds();
    if (inPerWait == nullptr) return own;
    const int perWait = inPerWait->ToWaitMilliseconds();
    return own < 0 ? perWait : std::min(own, perWait);
  }

  // What remains as a Time_Value (0 once passed); for calls that take a span, such as a
  // connect. Only for a deadline that is set.
  Time_Value Remaining() const noexcept {
    const int ms = std::max(WaitMilliseconds(), 0);
    return Time_Value(static_cast<uint32_t>(ms / 1000), static_cast<uint32_t>(ms % 1000) * 1000);
  }

 private:
  explicit Deadline(Clock::time_point inAt) noexcept : mAt(inAt), mSet(true) {}

  Clock::time_point mAt{};
  bool mSet = false;
};

}  // namespace zel
