// zel::DTFormat: a database's date/time format record. The defaults are those a database
// starts with before the current format is written into it.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"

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

// The separator of a strftime-style format: the first punctuation character written between
// its conversions ("%d.%m.%Y" gives '.', "%Y-%m-%d" '-'; "%D" counts as "%m/%d/%y", "%F" as
// "%Y-%m-%d", "%T" and "%R" as "%H:%M..."). Blanks are passed over; 0 when the format has
// none, or a letter or a character outside ASCII comes first. Null gives 0.
OSTRANA_EXPORT char16_t SeparatorOfFormat(const char* inFormat) noexcept;

// Writes the current date/time format into the record: its date and time separators become
// those of the date and time formats of the C library's current time category (LC_TIME). A
// separator that cannot be told keeps the record's value, and so do all the other fields.
OSTRANA_EXPORT void GetCurrentDateTimeFormat(DTFormat* ioFormat);

}  // namespace zel
