// The plain TCP endpoint: receive, send, close, blocking mode and time-out options.
#include "runtime/net/SOCK_Stream.h"

#include "platform/os/ErrorCodes.h"
#include "runtime/errors/Errors.h"

namespace zel {

namespace {

// Moves bytes over one TCP socket, which the endpoint owns together with its heap-allocated
// time-out; copying duplicates both, so each endpoint frees its own. recv_n and send_n repeat
// partial transfers until the whole length is done, the peer closes or an error stops them, and a
// set deadline bounds recv_n alone. Transfers report failure as -1, while the time-out options
// throw.
Time_Value* MakeTimeout(unsigned inSeconds) { return inSeconds == 0 ? nullptr : new Time_Value(inSeconds, 0); }

Time_Value* CopyTimeout(const Time_Value* inTimeout) {
  return inTimeout == nullptr ? nullptr : new Time_Value(*inTimeout);
}

os::SocketHandle CopyHandle(os::SocketHandle inHandle) {
  return os::IsSocketHandle(inHandle) ? os::DuplicateSocket(inHandle) : inHandle;
}

int ReadTimeout(os::SocketHandle inHandle, os::TimeoutOption inWhich, unsigned& outSeconds) {
  uint32_t milliseconds = 0;
  if (os::GetTimeoutOption(inHandle, inWhich, &milliseconds) != 0) {
    throw xExternalError(static_cast<uint32_t>(os::WSAGetLastError()));
  }
  outSeconds = milliseconds / 1000;
  return 0;
}

int WriteTimeout(os::SocketHandle inHandle, os::TimeoutOption inWhich, unsigned inSeconds) {
  // Multiplied in 64 bits and then capped: 4294968 seconds are 4294968000 ms, just over the 32-bit
  // maximum of 4294967295, and would otherwise wrap round to 704 ms.
  const uint64_t milliseconds = uint64_t{inSeconds} * 1000;
  if (os::SetTimeoutOption(inHandle, inWhich,
                           milliseconds > UINT32_MAX ? UINT32_MAX
                                                     : static_cast<uint32_t>(milliseconds)) != 0) {
    throw xExternalError(static_cast<uint32_t>(os::WSAGetLastError()));
  }
  return 0;
}

}  // namespace

SOCK_Stream::SOCK_Stream(unsigned inTimeoutSeconds, void* inHandle)
    : mHandle(reinterpret_cast<os::SocketHandle>(inHandle)), mTimeout(MakeTimeout(inTimeoutSeconds)) {}

// The deadline and the count of a failed receive are not taken over: a copy starts with neither,
// and an assignment keeps the target's own.
SOCK_Stream::SOCK_Stream(const SOCK_Stream& inOther)
    : mHandle(os::kInvalidSocket), mTimeout(CopyTimeout(inOther.mTimeout)) {
  mHandle = CopyHandle(inOther.mHandle);
}

SOCK_Stream& SOCK_Stream::operator=(const SOCK_Stream& inOther) {
  if (this == &inOther) return *this;
  // Allocated before anything is given up, so that a failed allocation leaves this endpoint with
  // its socket and time-out as they were.
  Time_Value* timeout = CopyTimeout(inOther.mTimeout);
  CloseQuietly();
  delete mTimeout;
  mTimeout = timeout;
  mHandle = CopyHandle(inOther.mHandle);
  return *this;
}

SOCK_Stream::~SOCK_Stream() {
  CloseQuietly();
  delete mTimeout;
}

void SOCK_Stream::OnConnect(const Time_Value*) {}

void SOCK_Stream::close(bool) {
  if (!os::IsSocketHandle(mHandle)) return;
  const bool lingerSet = os::SetLinger(mHandle, true, 5) == 0;
  // The shutdown acts on the connection itself, so a copy that shares it through a duplicated
  // handle can no longer send either; CloseQuietly leaves such copies working.
  os::ShutdownSocket(mHandle, os::ShutdownHow::kSend);
  os::CloseSocket(mHandle);
  mHandle = os::kInvalidSocket;
  if (!lingerSet) throw xStreamError(err::kLinger);
}

void SOCK_Stream::CloseQuietly() noexcept {
  if (!os::IsSocketHandle(mHandle)) return;
  os::CloseSocket(mHandle);
  mHandle = os::kInvalidSocket;
}

int SOCK_Stream::recv(void* outBuffer, int inLength, const Time_Value*, int inFlags) {
  return os::Recv(mHandle, outBuffer, inLength, inFlags);
}

int SOCK_Stream::recv_n(void* outBuffer, int inLength, int, const Time_Value*) {
  mReceivedBeforeFailure = 0;
  if (inLength < 1) return inLength;
  auto* next = static_cast<uint8_t*>(outBuffer);
  int received = 0;
  const auto fail = [&] {
    mReceivedBeforeFailure = received;
    return -1;
  };
  while (received < inLength) {
    // The time left is worked out anew on each pass, so data that trickles in cannot stretch the
    // step: with 10 s set and 4 s used, the next wait gets 6 s. Without a deadline the receive
    // itself does the waiting.
    if (mDeadline.IsSet()) {
      const int ready = os::WaitSocket(mHandle, os::kWaitRead, mDeadline.WaitMilliseconds(), nullptr);
      if (ready < 0) return fail();
      if (ready == 0) {
        os::WSASetLastError(os::kWSAETIMEDOUT);
        return fail();
      }
    }
    const int count = os::Recv(mHandle, next + received, inLength - received, 0);
    if (count > 0) {
      received += count;
    } else if (count == 0) {
      mReceivedBeforeFailure = received;
      return received;
    } else if (os::WSAGetLastError() != os::kWSAEINTR) {
      return fail();
    }
  }
  return inLength;
}

int SOCK_Stream::send_n(const void* inBuffer, int inLength, int, const Time_Value*, unsigned* outSent) {
  if (inLength < 0) {
    os::WSASetLastError(os::kWSAEINVAL);
    return -1;
  }
  const auto* next = static_cast<const uint8_t*>(inBuffer);
  int sent = 0;
  while (sent < inLength) {
    // os::Send retries EINTR itself; 0 from a blocking send of a non-empty buffer means the
    // socket takes nothing more, which is a failure too.
    const int count = os::Send(mHandle, next + sent, inLength - sent);
    if (count <= 0) return -1;
    sent += count;
  }
  if (outSent != nullptr) *outSent = static_cast<unsigned>(sent);
  return sent;
}

int SOCK_Stream::enable_non_block() { return os::SetNonBlocking(mHandle, true); }

int SOCK_Stream::disable_non_block() { return os::SetNonBlocking(mHandle, false); }

int SOCK_Stream::get_recv_timeout(unsigned& outSeconds) {
  return ReadTimeout(mHandle, os::TimeoutOption::kReceive, outSeconds);
}

int SOCK_Stream::get_send_timeout(unsigned& outSeconds) {
  return ReadTimeout(mHandle, os::TimeoutOption::kSend, outSeconds);
}

int SOCK_Stream::set_recv_timeout(unsigned inSeconds) {
  return WriteTimeout(mHandle, os::TimeoutOption::kReceive, inSeconds);
}

int SOCK_Stream::set_send_timeout(unsigned inSeconds) {
  return WriteTimeout(mHandle, os::TimeoutOption::kSend, inSeconds);
}

int SOCK_Stream::set_send_timeout_ms(uint32_t inMilliseconds) {
  // A socket takes a time-out of 0 as no limit, so a caller whose bound is used up must not pass
  // the 0 that remains.
  if (os::SetTimeoutOption(mHandle, os::TimeoutOption::kSend, inMilliseconds) != 0) {
    throw xExternalError(static_cast<uint32_t>(os::WSAGetLastError()));
  }
  return 0;
}

// The handle stays open so that its number cannot go to a new socket while the blocked thread is
// still using it.
int SOCK_Stream::interrupt() { return os::ShutdownSocket(mHandle, os::ShutdownHow::kBoth); }

}  // namespace zel
