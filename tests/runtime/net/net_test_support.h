// What the socket tests share: connecting an endpoint to the test peer within a bound, what an
// action raised, and test names from the cases' names.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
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

// What an action raised: code and message of an exception of class Error; {0, "no exception"}
// when it raised none.
struct Raised {
  uint32_t code;
  std::string message;
  bool operator==(const Raised&) const = default;
  friend void PrintTo(const Raised& inRaised, std::ostream* outStream) {
    *outStream << "0x" << std::hex << inRaised.code << std::dec << " \"" << inRaised.message << '"';
  }
};

template <class Error, class Action>
Raised RaisedBy(Action&& inAction) {
  try {
    inAction();
  } catch (const Error& error) {
    return {error.get_ErrorCode(), error.get_ErrorString().toUtf8()};
  }
  return {0, "no exception"};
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
