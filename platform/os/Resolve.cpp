// POSIX implementation of host text to IPv4 address.
#include "platform/os/Resolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "platform/os/ErrorCodes.h"

namespace zel::os {

bool ParseIPv4(const char* inText, IPv4Address* outAddress) noexcept {
  if (inText == nullptr) return false;
  in_addr parsed{};
  if (inet_aton(inText, &parsed) == 0) return false;
  std::memcpy(outAddress->data(), &parsed, outAddress->size());
  return true;
}

bool ResolveIPv4(const char* inHost, IPv4Address* outAddress) noexcept {
  if (inHost == nullptr) {
    WSASetLastError(kWSAEINVAL);
    return false;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int result = getaddrinfo(inHost, nullptr, &hints, &found);
  if (result != 0) {
    if (result == EAI_SYSTEM) {
      RecordErrno();
    } else {
      WSASetLastError(result == EAI_MEMORY ? ToWinsockError(ENOMEM) : kWSAHOST_NOT_FOUND);
    }
    return false;
  }
  bool ok = false;
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    if (entry->ai_family != AF_INET || entry->ai_addr == nullptr) continue;
    sockaddr_in address{};
    std::memcpy(&address, entry->ai_addr, sizeof address);
    std::memcpy(outAddress->data(), &address.sin_addr, outAddress->size());
    ok = true;
    break;
  }
  freeaddrinfo(found);
  if (!ok) WSASetLastError(kWSAHOST_NOT_FOUND);
  return ok;
}

}  // namespace zel::os
