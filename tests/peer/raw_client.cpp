// The raw POSIX client, the refusing port and the descriptor probes.
#include "tests/peer/raw_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace peer {

RawClient::RawClient(uint16_t inPort) : mFd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  setsockopt(mFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const timeval bound{10, 0};
  setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(inPort);
  if (connect(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(mFd);
    throw std::runtime_error("the raw client cannot connect");
  }
}

RawClient::~RawClient() { close(mFd); }

bool RawClient::SendAll(const void* inBytes, size_t inCount) {
  const auto* bytes = static_cast<const uint8_t*>(inBytes);
  while (inCount > 0) {
    const ssize_t sent = send(mFd, bytes, inCount, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    inCount -= static_cast<size_t>(sent);
  }
  return true;
}

bool RawClient::ReceiveAll(void* outBytes, size_t inCount) {
  auto* bytes = static_cast<uint8_t*>(outBytes);
  while (inCount > 0) {
    const ssize_t received = recv(mFd, bytes, inCount, 0);
    if (received < 0 && errno == EINTR) continue;
    if (received <= 0) return false;
    bytes += received;
    inCount -= static_cast<size_t>(received);
  }
  return true;
}

RefusingPort::RefusingPort() : mFd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(mFd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(mFd);
    throw std::runtime_error("cannot reserve a port");
  }
  mPort = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { close(mFd); }

int OpenNonSocketDescriptor() { return open("/dev/null", O_RDONLY | O_CLOEXEC); }

bool IsDescriptorOpen(int inFd) { return fcntl(inFd, F_GETFD) != -1; }

void CloseDescriptor(int inFd) { close(inFd); }

}  // namespace peer
