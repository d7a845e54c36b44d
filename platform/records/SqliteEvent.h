// osql::SqliteEvent: one event a SQLite database of the server reports: a number and two
// texts (their meaning is the server's).
#pragma once

#include <cstdint>

#include "platform/strings/String.h"

namespace zel::osql {

struct SqliteEvent {
  uint32_t mNumber = 0;
  String mFirst;
  String mSecond;

  bool operator==(const SqliteEvent& inOther) const {
    return mNumber == inOther.mNumber && mFirst == inOther.mFirst && mSecond == inOther.mSecond;
  }
};

}  // namespace zel::osql

namespace osql = zel::osql;
