// The waits over poll (no limit on descriptor numbers): the retrying poll itself and the wait
// on readable sockets.
#include "platform/os/PollWait.h"

#include <cerrno>
#include <chrono>

#include "platform/os/PollRetry.h"

namespace zel::os {

int PollRetrying(pollfd* ioFds, nfds_t inCount, int inTimeoutMs) noexcept {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(inTimeoutMs);
  int wait = inTimeoutMs < 0 ? -1 : inTimeoutMs;
  for (;;) {
    const int ready = poll(ioFds, inCount, wait);
    if (ready >= 0 || errno != EINTR) return ready;
    if (inTimeoutMs >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
  }
}

WaitOutcome WaitReadable(ReadWait* ioWaits, size_t inCount, int32_t inTimeoutMs,
                         int& outError) noexcept {
  pollfd fds[8];
  if (inCount > sizeof fds / sizeof fds[0]) {
    outError = EINVAL;
    return WaitOutcome::kFailed;
  }
  for (size_t i = 0; i < inCount; ++i) {
    ioWaits[i].mReady = false;
    fds[i] = pollfd{ioWaits[i].mSocket, POLLIN, 0};  // poll skips negative descriptors
  }
  const int result = PollRetrying(fds, static_cast<nfds_t>(inCount), inTimeoutMs);
  if (result < 0) {
    outError = errno;
    return WaitOutcome::kFailed;
  }
  if (result == 0) return WaitOutcome::kTimedOut;
  // A hang-up or an error counts as ready: reading is what reports it.
  for (size_t i = 0; i < inCount; ++i) ioWaits[i].mReady = fds[i].revents != 0;
  return WaitOutcome::kReady;
}

}  // namespace zel::os
