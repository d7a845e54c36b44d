// The thin layer over the system's TCP sockets that stands where the library calls Windows
// Sockets: make, connect, wait, send, receive, options, shut down and close.
//
// Conventions, as Windows Sockets has them: a call that fails returns kSocketError (-1) or
// kInvalidSocket and sets the thread's last error (WSAGetLastError, ErrorCodes.h) to a Windows
// Sockets number. Waits use poll (no descriptor limit); sends never raise SIGPIPE.
//
// Handles: kInvalidSocket (all ones) names no socket, and so does 0, the value the socket
// streams give an endpoint before it connects (descriptor 0 is standard input here; a socket
// this layer makes is never given descriptor 0). Both fail with kWSAEBADF wherever a socket is
// needed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Export.h"

namespace zel::os {

using SocketHandle = uintptr_t;
inline constexpr SocketHandle kInvalidSocket = ~SocketHandle{0};
inline constexpr int kSocketError = -1;

// An IPv4 address in network order, first byte first (127.0.0.1 is {127, 0, 0, 1}).
using IPv4Address = std::array<uint8_t, 4>;

// Windows Sockets receive flags, translated by Recv.
inline constexpr int kMsgOob = 0x1;
inline constexpr int kMsgPeek = 0x2;
inline constexpr int kMsgWaitAll = 0x8;

inline bool IsSocketHandle(SocketHandle inHandle) noexcept {
  return inHandle != 0 && inHandle != kInvalidSocket;
}

// A TCP socket over IPv4, closed on exec, with TCP_NODELAY set. kInvalidSocket on failure.
OSTRANA_EXPORT SocketHandle OpenStreamSocket() noexcept;
// A second handle on the same socket, closed on exec (the copy of an endpoint owns one).
OSTRANA_EXPORT SocketHandle DuplicateSocket(SocketHandle inHandle) noexcept;
OSTRANA_EXPORT int CloseSocket(SocketHandle inHandle) noexcept;

enum class ShutdownHow { kSend, kBoth };
OSTRANA_EXPORT int ShutdownSocket(SocketHandle inHandle, ShutdownHow inHow) noexcept;

// ioctlsocket(FIONBIO): 0 or kSocketError.
OSTRANA_EXPORT int SetNonBlocking(SocketHandle inHandle, bool inNonBlocking) noexcept;
// Whether the socket is in non-blocking mode (a Win32 backend remembers what it set).
OSTRANA_EXPORT bool IsNonBlocking(SocketHandle inHandle) noexcept;

// connect() to an IPv4 address and a port in host order: 0 when connected at once, else
// kSocketError with the last error (kWSAEWOULDBLOCK or kWSAEINPROGRESS while a non-blocking
// connect goes on).
OSTRANA_EXPORT int ConnectIPv4(SocketHandle inHandle, const IPv4Address& inAddress,
                               uint16_t inPort) noexcept;

// One send of up to inLength bytes: the count sent, or kSocketError. EINTR is retried.
OSTRANA_EXPORT int Send(SocketHandle inHandle, const void* inBuffer, int inLength) noexcept;
// One receive: the count, 0 when the peer closed, or kSocketError. Flags are kMsg* values.
OSTRANA_EXPORT int Recv(SocketHandle inHandle, void* outBuffer, int inLength, int inFlags) noexcept;

// What a wait found: readable, writable, an error pending on the socket.
struct Readiness {
  bool mReadable = false;
  bool mWritable = false;
  bool mFailed = false;
};
inline constexpr unsigned kWaitRead = 1;
inline constexpr unsigned kWaitWrite = 2;

// Waits up to inTimeoutMs (negative: without limit) until the socket is ready for what
// inEvents asks: 1 when ready (outReady says how), 0 when the time passed, kSocketError on
// failure. A signal does not end the wait early: it goes on for the time that remains.
OSTRANA_EXPORT int WaitSocket(SocketHandle inHandle, unsigned inEvents, int inTimeoutMs,
                              Readiness* outReady) noexcept;

// SO_LINGER.
OSTRANA_EXPORT int SetLinger(SocketHandle inHandle, bool inOn, uint16_t inSeconds) noexcept;
// SO_ERROR, translated to a Windows Sockets number.
OSTRANA_EXPORT int GetPendingError(SocketHandle inHandle, int* outError) noexcept;

// SO_RCVTIMEO / SO_SNDTIMEO in milliseconds, the unit Windows uses (0: no time-out).
enum class TimeoutOption { kReceive, kSend };
OSTRANA_EXPORT int GetTimeoutOption(SocketHandle inHandle, TimeoutOption inWhich,
                                    uint32_t* outMilliseconds) noexcept;
OSTRANA_EXPORT int SetTimeoutOption(SocketHandle inHandle, TimeoutOption inWhich,
                                    uint32_t inMilliseconds) noexcept;

}  // namespace zel::os
