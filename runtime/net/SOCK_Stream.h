// zel::SOCK_Stream: one TCP endpoint, the lowest layer under a socket stream. Plain receives
// and sends, close, blocking mode and the time-out options of its socket.
//
// The endpoint owns its socket: close() and the destructor close it. It is blocking between
// operations. It has no lock: its owner (a connection's lock, or the one thread of the
// notification channel) serialises its use.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/os/Socket.h"
#include "runtime/net/Deadline.h"
#include "runtime/net/Time_Value.h"

namespace zel {

class OSTRANA_EXPORT SOCK_Stream {
 public:
  // A non-zero time-out becomes the endpoint's own Time_Value(seconds, 0); 0 means none. The
  // socket streams pass handle 0 (no socket yet); SOCK_Connect gives the endpoint its socket.
  SOCK_Stream(unsigned inTimeoutSeconds, void* inHandle);
  // A copy has its own Time_Value and its own handle on the same socket.
  SOCK_Stream(const SOCK_Stream& inOther);
  SOCK_Stream& operator=(const SOCK_Stream& inOther);
  // Closes a socket that is still open (without waiting to linger); frees the time-out.
  virtual ~SOCK_Stream();                                                   // 0

  // After the TCP connect: nothing for a plain endpoint; a TLS endpoint does its handshake.
  virtual void OnConnect(const Time_Value* inTimeout);                      // 1
  // Sets a 5-second linger, sends the shutdown of the sending side and closes the socket. The
  // socket is closed and forgotten in every case; a failed linger then raises xStreamError
  // 0x60000. The argument is for TLS endpoints (end the TLS session first).
  virtual void close(bool inEndSession);                                    // 2
  // One receive of up to inLength bytes (flags as Windows Sockets has them); the time-out is
  // for TLS endpoints.
  virtual int recv(void* outBuffer, int inLength, const Time_Value* inTimeout, int inFlags);  // 3
  // inLength bytes: inLength, fewer when the peer closed first, -1 on failure. A length below
  // 1 is returned at once. Flags and time-out are for TLS endpoints. With a deadline set, each
  // wait for data ends by it: -1 with WSAETIMEDOUT once it has passed.
  virtual int recv_n(void* outBuffer, int inLength, int inFlags, const Time_Value* inTimeout);  // 4
  // All inLength bytes, or -1: a short write is never reported as sent. The count is stored
  // through outSent when given and the result is not -1.
  virtual int send_n(const void* inBuffer, int inLength, int inFlags, const Time_Value* inTimeout,
                     unsigned* outSent);                                    // 5

  int enable_non_block();
  int disable_non_block();
  // The socket handle as u32 (0xFFFFFFFF once closed).
  uint32_t get_handle() const noexcept { return static_cast<uint32_t>(mHandle); }
  // SO_RCVTIMEO / SO_SNDTIMEO in whole seconds (milliseconds / 1000, truncated). Return 0;
  // a failure raises xExternalError with the socket error number.
  int get_recv_timeout(unsigned& outSeconds);
  int get_send_timeout(unsigned& outSeconds);
  int set_recv_timeout(unsigned inSeconds);
  int set_send_timeout(unsigned inSeconds);
  // SO_SNDTIMEO in milliseconds, for a send that may take only what is left of a bound.
  int set_send_timeout_ms(uint32_t inMilliseconds);

  // Shuts both directions of the socket down, so that a thread blocked in a receive or a send
  // on it returns; the descriptor stays open until close(). For whoever must stop such a thread:
  // interrupt, join the thread, then close.
  int interrupt();

  // The socket; SOCK_Connect stores the one it makes here.
  os::SocketHandle socket_handle() const noexcept { return mHandle; }
  void set_socket_handle(os::SocketHandle inHandle) noexcept { mHandle = inHandle; }
  // The endpoint's time-out, null for none.
  const Time_Value* timeout() const noexcept { return mTimeout; }

  // One deadline for every wait of the receives, sends and handshake that follow, on top of
  // the per-wait time-out, for a step that must end as a whole; Deadline() clears it. A plain
  // endpoint bounds its receives by it (its sends stay blocking). See StreamDeadline.
  void set_deadline(const Deadline& inDeadline) noexcept { mDeadline = inDeadline; }
  const Deadline& deadline() const noexcept { return mDeadline; }

  // How many bytes the last recv_n had stored when it failed, came back short or raised: the
  // stream above must not read the rest as the start of something else.
  int received_before_failure() const noexcept { return mReceivedBeforeFailure; }

 protected:
  // Closes the socket without linger and forgets it; for destructors and copy assignment.
  void CloseQuietly() noexcept;
  void set_received_before_failure(int inCount) noexcept { mReceivedBeforeFailure = inCount; }

 private:
  os::SocketHandle mHandle;
  Time_Value* mTimeout;  // owned
  Deadline mDeadline;    // not set: only the per-wait time-out bounds a wait
  int mReceivedBeforeFailure = 0;
};

}  // namespace zel
