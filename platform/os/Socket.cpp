// POSIX implementation of the socket layer.
#include "platform/os/Socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/os/ErrorCodes.h"
#include "platform/os/PollRetry.h"

namespace zel::os {

namespace {

// The descriptor of a handle, or -1 after setting kWSAEBADF for a handle that names none.
int DescriptorOf(SocketHandle inHandle) noexcept {
  if (!IsSocketHandle(inHandle) || inHandle > static_cast<SocketHandle>(INT_MAX)) {
    WSASetLastError(kWSAEBADF);
    return -1;
  }
  return static_cast<int>(inHandle);
}

int Failed() noexcept {
  RecordErrno();
  return kSocketError;
}

// Moves descriptor 0 out of the way: handle 0 means "no socket" to the endpoints.
int AvoidDescriptorZero(int inFd) noexcept {
  if (inFd != 0) return inFd;
  const int moved = fcntl(inFd, F_DUPFD_CLOEXEC, 1);
  const int saved = errno;
  close(inFd);
  errno = saved;
  return moved;
}

int TimeoutOptionName(TimeoutOption inWhich) noexcept {
  return inWhich == TimeoutOption::kReceive ? SO_RCVTIMEO : SO_SNDTIMEO;
}

}  // namespace

SocketHandle OpenStreamSocket() noexcept {
  int fd = AvoidDescriptorZero(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (fd < 0) {
    RecordErrno();
    return kInvalidSocket;
  }
  const int on = 1;
  if (setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
    RecordErrno();
    close(fd);
    return kInvalidSocket;
  }
  return static_cast<SocketHandle>(fd);
}

SocketHandle DuplicateSocket(SocketHandle inHandle) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kInvalidSocket;
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 1);
  if (copy < 0) {
    RecordErrno();
    return kInvalidSocket;
  }
  return static_cast<SocketHandle>(copy);
}

int CloseSocket(SocketHandle inHandle) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  // Linux frees the descriptor even when close reports EINTR: never close it twice.
  if (close(fd) != 0 && errno != EINTR) return Failed();
  return 0;
}

int ShutdownSocket(SocketHandle inHandle, ShutdownHow inHow) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  if (shutdown(fd, inHow == ShutdownHow::kSend ? SHUT_WR : SHUT_RDWR) != 0) return Failed();
  return 0;
}

int SetNonBlocking(SocketHandle inHandle, bool inNonBlocking) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return Failed();
  const int wanted = inNonBlocking ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
  if (wanted != flags && fcntl(fd, F_SETFL, wanted) != 0) return Failed();
  return 0;
}

bool IsNonBlocking(SocketHandle inHandle) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return false;
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && (flags & O_NONBLOCK) != 0;
}

int ConnectIPv4(SocketHandle inHandle, const IPv4Address& inAddress, uint16_t inPort) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(inPort);
  std::memcpy(&target.sin_addr, inAddress.data(), inAddress.size());
  if (connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) return Failed();
  return 0;
}

int Send(SocketHandle inHandle, const void* inBuffer, int inLength) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  if (inLength < 0) {
    WSASetLastError(kWSAEINVAL);
    return kSocketError;
  }
  for (;;) {
    const ssize_t sent = send(fd, inBuffer, static_cast<size_t>(inLength), MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<int>(sent);
    if (errno != EINTR) return Failed();
  }
}

int Recv(SocketHandle inHandle, void* outBuffer, int inLength, int inFlags) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  if (inLength < 0 || (inFlags & ~(kMsgOob | kMsgPeek | kMsgWaitAll)) != 0) {
    WSASetLastError(inLength < 0 ? kWSAEINVAL : kWSAEOPNOTSUPP);
    return kSocketError;
  }
  const int flags = ((inFlags & kMsgOob) ? MSG_OOB : 0) | ((inFlags & kMsgPeek) ? MSG_PEEK : 0) |
                    ((inFlags & kMsgWaitAll) ? MSG_WAITALL : 0);
  const ssize_t received = recv(fd, outBuffer, static_cast<size_t>(inLength), flags);
  if (received < 0) return Failed();
  return static_cast<int>(received);
}

int WaitSocket(SocketHandle inHandle, unsigned inEvents, int inTimeoutMs,
               Readiness* outReady) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  pollfd entry{};
  entry.fd = fd;
  entry.events = static_cast<short>(((inEvents & kWaitRead) ? POLLIN : 0) |
                                    ((inEvents & kWaitWrite) ? POLLOUT : 0));
  const int ready = PollRetrying(&entry, 1, inTimeoutMs);
  if (ready < 0) return Failed();
  if (outReady != nullptr) {
    outReady->mReadable = (entry.revents & (POLLIN | POLLHUP)) != 0;
    outReady->mWritable = (entry.revents & POLLOUT) != 0;
    outReady->mFailed = (entry.revents & (POLLERR | POLLNVAL)) != 0;
  }
  return ready > 0 ? 1 : 0;
}

int SetLinger(SocketHandle inHandle, bool inOn, uint16_t inSeconds) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  const linger value{inOn ? 1 : 0, inSeconds};
  if (setsockopt(fd, SOL_SOCKET, SO_LINGER, &value, sizeof value) != 0) return Failed();
  return 0;
}

int GetPendingError(SocketHandle inHandle, int* outError) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  int value = 0;
  socklen_t size = sizeof value;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &value, &size) != 0) return Failed();
  *outError = ToWinsockError(value);
  return 0;
}

int GetTimeoutOption(SocketHandle inHandle, TimeoutOption inWhich,
                     uint32_t* outMilliseconds) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  timeval value{};
  socklen_t size = sizeof value;
  if (getsockopt(fd, SOL_SOCKET, TimeoutOptionName(inWhich), &value, &size) != 0) return Failed();
  const uint64_t ms = static_cast<uint64_t>(value.tv_sec) * 1000 +
                      static_cast<uint64_t>(value.tv_usec) / 1000;
  *outMilliseconds = ms > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(ms);
  return 0;
}

int SetTimeoutOption(SocketHandle inHandle, TimeoutOption inWhich,
                     uint32_t inMilliseconds) noexcept {
  const int fd = DescriptorOf(inHandle);
  if (fd < 0) return kSocketError;
  timeval value{};
  value.tv_sec = static_cast<time_t>(inMilliseconds / 1000);
  value.tv_usec = static_cast<suseconds_t>((inMilliseconds % 1000) * 1000);
  if (setsockopt(fd, SOL_SOCKET, TimeoutOptionName(inWhich), &value, sizeof value) != 0) {
    return Failed();
  }
  return 0;
}

}  // namespace zel::os
