// peer::Channel: one accepted connection of the test peer, plain or TLS, whose every wait has
// a deadline and also ends when the peer is stopped. Used only on the peer's own thread.
#pragma once

#include <openssl/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace peer {

using Clock = std::chrono::steady_clock;

// A step of a script that could not complete: the client closed, a deadline passed, the peer
// was stopped, or the bytes were not the expected ones.
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why a stall ended.
enum class StallEnd { kReleased, kClientClosed, kBoundPassed };

class Channel {
 public:
  // Takes the accepted descriptor (non-blocking from here on). inStopFd becomes readable
  // when the peer stops; inReleaseFd when the test releases stalls.
  Channel(int inFd, int inStopFd, int inReleaseFd);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Runs the server side of a TLS handshake; false with the reason when it fails.
  bool AcceptTls(SSL_CTX* inContext, Clock::time_point inDeadline, std::string* outError);

  // Up to inCount bytes as soon as any arrive: their count, 0 when the client closed.
  size_t ReadSome(uint8_t* outBytes, size_t inCount, Clock::time_point inDeadline);
  void WriteAll(const uint8_t* inBytes, size_t inCount, Clock::time_point inDeadline);
  // Waits without reading or writing until released, the client closes, or the deadline.
  StallEnd Stall(Clock::time_point inDeadline);
  // Ends the connection: TLS with one close_notify first. Later steps fail.
  void Close();
  bool IsOpen() const { return mFd >= 0; }

 private:
  // Waits for the socket (inEvents of poll) or the stop signal; false when the deadline passed.
  bool WaitFor(short inEvents, Clock::time_point inDeadline);

  int mFd;
  int mStopFd;
  int mReleaseFd;
  SSL* mSsl = nullptr;
};

}  // namespace peer
