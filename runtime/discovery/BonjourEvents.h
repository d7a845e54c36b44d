// The DNS-SD service reference of one browse or resolution, and the wait that lets DNS-SD
// deliver its results on the calling thread. Everything here runs under sBonjourLock.
#pragma once

#include <cstdint>

#include "platform/core/Noncopyable.h"
#include "platform/os/DnsSd.h"

namespace zel {

inline constexpr int32_t kBonjourWaitMs = 2000;   // one wait for results on a reference
inline constexpr int32_t kBrowseWaitMs = 3000;    // how long a browse collects results

// Owns one service reference: deallocated when the scope ends, on every path.
class BonjourRef : noncopyable {
 public:
  BonjourRef() = default;
  ~BonjourRef() { Reset(); }

  // Where a DNS-SD call writes the new reference. The reference of a failed call is never
  // initialised, so a caller forgets it with Forget.
  DNSServiceRef* Out() noexcept { return &mRef; }
  void Forget() noexcept { mRef = nullptr; }
  void Reset() noexcept;
  DNSServiceRef get() const noexcept { return mRef; }

 private:
  DNSServiceRef mRef = nullptr;
};

// Raises xBonjourError 0x64501 with the DNS-SD error number as decimal text.
[[noreturn]] void ThrowBonjourError(DNSServiceErrorType inError);

// Waits at most inWaitMs for results on the reference's socket and lets DNS-SD deliver what
// is ready: one DNSServiceProcessResult, which runs the reply callbacks on this thread. False
// when the wait ran out. A failed wait raises 0x64502, a failed processing 0x64501.
bool ProcessBonjourEvents(DNSServiceRef inRef, int32_t inWaitMs);

// Processes results until inDone() is true or inWaitMs have passed. Some DNS-SD libraries need
// several processings before a callback arrives, and never announce more results coming.
template <class Done>
void ProcessBonjourEventsUntil(DNSServiceRef inRef, int32_t inWaitMs, Done inDone);

// Milliseconds until a point inWaitMs from now; 0 once it has passed.
class BonjourDeadline {
 public:
  explicit BonjourDeadline(int32_t inWaitMs);
  int32_t Left() const;

 private:
  int64_t mEndMs;
};

template <class Done>
void ProcessBonjourEventsUntil(DNSServiceRef inRef, int32_t inWaitMs, Done inDone) {
  const BonjourDeadline deadline(inWaitMs);
  while (!inDone()) {
    const int32_t left = deadline.Left();
    if (left == 0 || !ProcessBonjourEvents(inRef, left)) return;
  }
}

}  // namespace zel
