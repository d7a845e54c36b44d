// The wait for DNS-SD results on a service reference's socket, and its errors.
#include "runtime/discovery/BonjourEvents.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/os/PollWait.h"
#include "runtime/errors/Errors.h"

namespace zel {

namespace {

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void BonjourRef::Reset() noexcept {
  if (mRef) DNSServiceRefDeallocate(mRef);
  mRef = nullptr;
}

void ThrowBonjourError(DNSServiceErrorType inError) {
  throw xBonjourError(err::kBonjour, std::to_string(inError).c_str());
}

BonjourDeadline::BonjourDeadline(int32_t inWaitMs) : mEndMs(NowMs() + inWaitMs) {}

int32_t BonjourDeadline::Left() const {
  const int64_t left = mEndMs - NowMs();
  return left > 0 ? static_cast<int32_t>(left) : 0;
}

bool ProcessBonjourEvents(DNSServiceRef inRef, int32_t inWaitMs) {
  os::ReadWait wait{inRef ? DNSServiceRefSockFD(inRef) : -1, false};
  int error = 0;
  switch (os::WaitReadable(&wait, 1, std::max(inWaitMs, int32_t{0}), error)) {
    case os::WaitOutcome::kTimedOut:
      return false;
    case os::WaitOutcome::kFailed:
      throw xBonjourError(err::kBonjourWait, std::to_string(error).c_str());
    case os::WaitOutcome::kReady:
      break;
  }
  if (!wait.mReady) return false;
  if (const DNSServiceErrorType result = DNSServiceProcessResult(inRef)) ThrowBonjourError(result);
  return true;
}

}  // namespace zel
