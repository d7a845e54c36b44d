// The system's default ("ANSI") code page, the numeric category of the C library's locale and
// the date and time formats of its time category.
#pragma once

#include <string>

#include "platform/core/Export.h"

namespace zel::os {

// The number of the system's single-byte Windows code page, as text ("1252", "1251", ...).
//
// Taken from the character set of the environment's locale (LC_ALL, LC_CTYPE, LANG) when that
// set names a single-byte Windows code page (874 or 1250 to 1258, spelt CPnnnn or
// WINDOWS-nnnn in any case); any other set, UTF-8 included, gives "1252". Worked out once per
// process; the text lives as long as the process.
OSTRANA_EXPORT const char* AnsiCodePage() noexcept;

// The rule above for one character-set name; null gives "1252".
OSTRANA_EXPORT const char* AnsiCodePageOf(const char* inCodeset) noexcept;

// Sets the numeric category of the process's C locale to "C".
OSTRANA_EXPORT void SetNumericLocaleC() noexcept;

// The date and the time format (strftime conversions, "%m/%d/%y" and "%H:%M:%S" in the "C"
// locale) of the time category of the calling thread's current C locale.
OSTRANA_EXPORT std::string LocaleDateFormat();
OSTRANA_EXPORT std::string LocaleTimeFormat();

}  // namespace zel::os
