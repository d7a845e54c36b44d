// osql::ExecutionResult: what a SQLite statement reports of its last execution: two numbers
// and a text (their meaning is the server's). It starts as 0, 0 and the empty text.
#pragma once

#include <cstdint>

#include "platform/strings/String.h"

namespace zel::osql {

struct ExecutionResult {
  int32_t mFirst = 0;
  int32_t mSecond = 0;
  String mText;
};

}  // namespace zel::osql

namespace osql = zel::osql;
