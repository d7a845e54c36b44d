// zel::test::Raised: runs a call and hands back the xException it raised, so that a test can
// check the code and message in one line (code 0 when nothing was raised).
#pragma once

#include "platform/errors/xException.h"

namespace zel::test {

template <class Call>
xException Raised(Call&& inCall) {
  try {
    inCall();
  } catch (const xException& error) {
    return error;
  }
  return xException(0u);
}

}  // namespace zel::test
