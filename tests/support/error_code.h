// zel::test::ErrorCodeOf: the code of the zel::xException a call raises, or 0 when it raises
// none (any other exception passes through and fails the test).
#pragma once

#include <cstdint>
#include <functional>

#include "tests/support/raised.h"

namespace zel::test {

inline uint32_t ErrorCodeOf(const std::function<void()>& inCall) {
  return Raised(inCall).get_ErrorCode();
}

}  // namespace zel::test
