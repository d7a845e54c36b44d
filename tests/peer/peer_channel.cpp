// The test peer's connection: bounded reads, writes, stalls and the TLS server handshake.
#include "tests/peer/peer_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cerrno>

namespace peer {

namespace {

// Lets a script read and write with deadlines on a socket that never blocks by itself. Reads,
// writes and the handshake try the call first and poll only when the socket or OpenSSL reports
// that it must wait, then try again. The deadline is a point in time, not a duration, so retries
// do not extend it. The pointer mSsl picks the path: null means raw socket calls, and AcceptTls
// sets it. A stop is noticed while waiting and surfaces as ScriptFailure.
int MillisecondsLeft(Clock::time_point inDeadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(inDeadline - Clock::now());
  // A negative time-out would make poll wait without end, so a deadline already past gives 0, with
  // which poll checks once and returns.
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::string TlsErrorText(int inError) {
  std::string text = "TLS error " + std::to_string(inError);
  // Takes the oldest queued error as the most likely cause; the queue is then emptied so that a
  // later call does not find it.
  if (const unsigned long queued = ERR_peek_error(); queued != 0) {
    char buffer[256];
    ERR_error_string_n(queued, buffer, sizeof buffer);
    text += std::string(" (") + buffer + ")";
  }
  ERR_clear_error();
  return text;
}

// A client that drops the TCP connection without close_notify has closed all the same.
bool IsClientGone(int inError) {
  if (inError == SSL_ERROR_SYSCALL || inError == SSL_ERROR_ZERO_RETURN) return true;
  // Needs the error still in OpenSSL's queue, so ReadSome calls this before TlsErrorText, which
  // clears it.
  return inError == SSL_ERROR_SSL &&
         ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING;
}

}  // namespace

Channel::Channel(int inFd, int inStopFd, int inReleaseFd)
    : mFd(inFd), mStopFd(inStopFd), mReleaseFd(inReleaseFd) {
  // Without this a recv or send could sleep past its deadline and miss the stop signal. The flags
  // already set are kept.
  fcntl(mFd, F_SETFL, fcntl(mFd, F_GETFL) | O_NONBLOCK);
}

Channel::~Channel() { Close(); }

bool Channel::WaitFor(short inEvents, Clock::time_point inDeadline) {
  for (;;) {
    pollfd waits[2] = {{mFd, inEvents, 0}, {mStopFd, POLLIN, 0}};
    const int ready = poll(waits, 2, MillisecondsLeft(inDeadline));
    // The time left is worked out again on each round, so signals cannot lengthen the wait.
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) throw ScriptFailure("poll failed");
    // Checked before the socket, so a stop wins when both are ready.
    if (waits[1].revents != 0) throw ScriptFailure("the peer was stopped");
    // Also true when poll reports an error or hang-up on the socket; the caller's next recv, send
    // or SSL call then finds out which.
    return ready > 0;
  }
}

bool Channel::AcceptTls(SSL_CTX* inContext, Clock::time_point inDeadline, std::string* outError) {
  mSsl = SSL_new(inContext);
  SSL_set_fd(mSsl, mFd);
  for (;;) {
    // SSL_get_error looks at this thread's error queue as well as the result, so a leftover entry
    // could turn a plain wait into a failure.
    ERR_clear_error();
    const int result = SSL_accept(mSsl);
    if (result == 1) return true;
    const int error = SSL_get_error(mSsl, result);
    const short wanted = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
    if (wanted != 0 && WaitFor(wanted, inDeadline)) continue;
    *outError = wanted != 0 ? "the TLS handshake timed out" : "the TLS handshake failed: " + TlsErrorText(error);
    // What the client sends after this is read raw.
    SSL_free(mSsl);
    // ReadSome takes a null pointer as the sign to use recv, and Close would otherwise free the
    // object a second time.
    mSsl = nullptr;
    return false;
  }
}

size_t Channel::ReadSome(uint8_t* outBytes, size_t inCount, Clock::time_point inDeadline) {
  if (mFd < 0) throw ScriptFailure("the connection is closed");
  for (;;) {
    short wanted = POLLIN;
    if (mSsl != nullptr) {
      ERR_clear_error();
      const int result = SSL_read(mSsl, outBytes, static_cast<int>(inCount));
      if (result > 0) return static_cast<size_t>(result);
      const int error = SSL_get_error(mSsl, result);
      if (IsClientGone(error)) return 0;
      // A TLS read may have to send protocol data first, so the wait follows what OpenSSL asks
      // for, not the direction of the call.
      if (error == SSL_ERROR_WANT_WRITE) wanted = POLLOUT;
      else if (error != SSL_ERROR_WANT_READ) throw ScriptFailure("TLS read failed: " + TlsErrorText(error));
    } else {
      const ssize_t result = recv(mFd, outBytes, inCount, 0);
      if (result >= 0) return static_cast<size_t>(result);
      // A reset counts as a close, so callers see 0 for either.
      if (errno == ECONNRESET) return 0;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) throw ScriptFailure("recv failed");
    }
    if (!WaitFor(wanted, inDeadline)) throw ScriptFailure("timed out");
  }
}

void Channel::WriteAll(const uint8_t* inBytes, size_t inCount, Clock::time_point inDeadline) {
  if (mFd < 0) throw ScriptFailure("the connection is closed");
  size_t sent = 0;
  while (sent < inCount) {
    short wanted = POLLOUT;
    if (mSsl != nullptr) {
      ERR_clear_error();
      // OpenSSL expects a write that had to wait to be repeated with the same arguments; sent
      // moves only on success, so the retry passes them unchanged.
      const int result = SSL_write(mSsl, inBytes + sent, static_cast<int>(inCount - sent));
      if (result > 0) {
        sent += static_cast<size_t>(result);
        continue;
      }
      const int error = SSL_get_error(mSsl, result);
      if (error == SSL_ERROR_WANT_READ) wanted = POLLIN;
      else if (error != SSL_ERROR_WANT_WRITE) throw ScriptFailure("TLS write failed: " + TlsErrorText(error));
    } else {
      // May take only part: with 10 bytes to send and 4 taken, sent becomes 4 and the next round
      // offers the other 6. MSG_NOSIGNAL turns a vanished client into an error instead of SIGPIPE.
      const ssize_t result = send(mFd, inBytes + sent, inCount - sent, MSG_NOSIGNAL);
      if (result >= 0) {
        sent += static_cast<size_t>(result);
        continue;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) throw ScriptFailure("send failed: the client is gone");
    }
    if (!WaitFor(wanted, inDeadline)) throw ScriptFailure("timed out writing");
  }
}

StallEnd Channel::Stall(Clock::time_point inDeadline) {
  for (;;) {
    // POLLRDHUP only: bytes the client sends do not end the stall, its close does.
    pollfd waits[3] = {{mFd, POLLRDHUP, 0}, {mStopFd, POLLIN, 0}, {mReleaseFd, POLLIN, 0}};
    const int ready = poll(waits, 3, MillisecondsLeft(inDeadline));  // a closed fd (-1) is skipped
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) throw ScriptFailure("poll failed");
    if (waits[1].revents != 0) throw ScriptFailure("the peer was stopped");
    // The release descriptor is not read here, so it stays readable and ends later stalls at once
    // too.
    if (waits[2].revents != 0) return StallEnd::kReleased;
    if (waits[0].revents != 0) return StallEnd::kClientClosed;
    return StallEnd::kBoundPassed;
  }
}

void Channel::Close() {
  if (mSsl != nullptr) {
    // close_notify belongs to an established session, so it is skipped when the handshake did not
    // complete.
    if (SSL_is_init_finished(mSsl)) SSL_shutdown(mSsl);
    SSL_free(mSsl);
    mSsl = nullptr;
    ERR_clear_error();
  }
  if (mFd >= 0) {
    shutdown(mFd, SHUT_WR);
    close(mFd);
    // Makes a second Close do nothing, which matters because the destructor calls it again and the
    // number may by then belong to another descriptor.
    mFd = -1;
  }
}

}  // namespace peer
