// zel::os::PollRetrying: the one poll of this folder's socket waits, which rides out signals.
// Internal to platform/os: its callers turn what it finds into their own results.
#pragma once

#include <poll.h>

namespace zel::os {

// Polls ioFds for at most inTimeoutMs milliseconds (negative: no limit). A signal does not end
// the wait early: it goes on for the time that remains. Returns the count of entries with
// events, 0 when the time passed, or -1 with errno set (never EINTR).
int PollRetrying(pollfd* ioFds, nfds_t inCount, int inTimeoutMs) noexcept;

}  // namespace zel::os
