// zel::DTFormat: a database's date/time format record. The defaults are those a database
// starts with before the current format is written into it.
#pragma once

#include <cstdint>

namespace zel {

struct DTFormat {
  char16_t mDateSeparator = u'/';
  char16_t mTimeSeparator = u':';
  uint32_t mDateFormat = 1;         // travels as an i16
  uint32_t mFourthField = 0;        // travels as a u16; the server's
  uint16_t mCenturyBound = 20;
  uint32_t mCenturyAboveBound = 1900;
  uint32_t mCenturyBelowBound = 2000;
  uint32_t mLastField = 32;         // travels as an i32; the server's

  bool operator==(const DTFormat&) const = default;
};

}  // namespace zel
