// The wait on readable sockets over poll (no limit on descriptor numbers).
#include "platform/os/PollWait.h"

#include <poll.h>

#include <cerrno>

namespace zel::os {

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
  const int result = poll(fds, static_cast<nfds_t>(inCount), inTimeoutMs < 0 ? -1 : inTimeoutMs);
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
