// Host text to IPv4 address: the dotted forms Windows' inet_addr accepts, and name lookup
// through getaddrinfo (thread-safe), IPv4 only.
#pragma once

#include "platform/core/Export.h"
#include "platform/os/Socket.h"

namespace zel::os {

// A numeric IPv4 text ("a.b.c.d" and the shorter forms inet_addr takes). "255.255.255.255"
// parses like any other address.
OSTRANA_EXPORT bool ParseIPv4(const char* inText, IPv4Address* outAddress) noexcept;

// The first IPv4 address the system's resolver gives for a host name. On failure: false, with
// the last error kWSAHOST_NOT_FOUND (the name has no address) or the system's error.
OSTRANA_EXPORT bool ResolveIPv4(const char* inHost, IPv4Address* outAddress) noexcept;

}  // namespace zel::os
