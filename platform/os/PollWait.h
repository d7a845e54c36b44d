// zel::os::WaitReadable: waits with poll until one of a few sockets has something to read, or
// a time-out runs out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/Export.h"

namespace zel::os {

struct ReadWait {
  int mSocket;   // a negative socket takes no part in the wait
  bool mReady;   // set by WaitReadable: readable, closed by its peer, or in error
};

enum class WaitOutcome { kReady, kTimedOut, kFailed };

// Waits at most inTimeoutMs milliseconds (negative: no limit). A signal does not end the wait
// early: it goes on for the time that remains. On kFailed, outError holds the C library's
// error number.
OSTRANA_EXPORT WaitOutcome WaitReadable(ReadWait* ioWaits, size_t inCount, int32_t inTimeoutMs,
                                        int& outError) noexcept;

}  // namespace zel::os
