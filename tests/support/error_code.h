// zel::test::ErrorCodeOf: the code of the zel::xException a call raises, or 0 when it raises
// none (any other exception passes through and fails the test); zel::test::RaisedBy: the
// exception itself, for its code, message and connection (code 0 when none was raised).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/errors/xException.h"

namespace zel::test {

inline uint32_t ErrorCodeOf(const std::function<void()>& inCall) {
  try {
    inCall();
  } catch (const xException& error) {
    return error.get_ErrorCode();
  }
  return 0;
}

inline xException RaisedBy(const std::function<void()>& inCall) {
  try {
    inCall();
  } catch (const xException& error) {
    return error;
  }
  return xException(0u);
}

}  // namespace zel::test
