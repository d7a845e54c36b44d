// What the socket tests share: connecting an endpoint to the test peer within a bound.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "platform/os/ErrorCodes.h"
#include "runtime/net/SOCK_Connect.h"

namespace zel::nettest {

inline constexpr uint32_t kConnectSeconds = 5;

// SOCK_Connect to inHost:inPort with a 5-second time-out. A TLS endpoint's handshake failure
// leaves as its exception.
inline ::testing::AssertionResult Connect(SOCK_Stream& ioEndpoint, uint16_t inPort,
                                          const char* inHost = "127.0.0.1") {
  const Time_Value timeout(kConnectSeconds, 0);
  if (SOCK_Connect(false, ioEndpoint, INET_Addr(inHost, inPort), &timeout) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "connect failed, last error " << os::WSAGetLastError();
}

// Names parameterised tests after their case's `name` field (anything but letters and digits
// becomes '_').
struct CaseName {
  template <class Info>
  std::string operator()(const Info& inInfo) const {
    std::string name;
    for (const char* p = inInfo.param.name; *p != 0; ++p) {
      name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
  }
};

}  // namespace zel::nettest
