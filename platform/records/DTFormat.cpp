// The current date/time format from the C library's time category.
#include "platform/records/DTFormat.h"

#include <cstring>

#include "platform/os/Locale.h"

namespace zel {

namespace {

// Finds the separator of a strftime-style format in one left-to-right scan and writes the results
// for the C library's current formats into a record. Small helpers classify single characters.
// SeparatorOfFormat answers 0 when it cannot tell, and GetCurrentDateTimeFormat then leaves that
// field as it was.
bool IsBlank(char inChar) noexcept { return inChar == ' ' || inChar == '\t'; }

bool IsAsciiPunctuation(char inChar) noexcept {
  const auto c = static_cast<unsigned char>(inChar);
  return c > 0x20 && c < 0x7F && std::strchr("0123456789", inChar) == nullptr &&
         !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

// The separator a composite conversion stands for, or 0.
char16_t SeparatorOfConversion(char inConversion) noexcept {
  switch (inConversion) {
    case 'D':
      return u'/';
    case 'F':
      return u'-';
    case 'T':
    case 'R':
      return u':';
    default:
      return 0;
  }
}

}  // namespace

char16_t SeparatorOfFormat(const char* inFormat) noexcept {
  if (inFormat == nullptr) return 0;
  bool afterConversion = false;
  for (const char* at = inFormat; *at != '\0';) {
    if (*at == '%') {
      ++at;
      while (*at != '\0' && std::strchr("_-0^#", *at) != nullptr) ++at;  // flags
      while (*at >= '0' && *at <= '9') ++at;                             // width
      if (*at == 'E' || *at == 'O') ++at;                                // modifier
      // A format that ends inside a conversion, such as "%-", gives 0; going on would step past
      // the terminator.
      if (*at == '\0') return 0;
      // A composite answers at once, even after other conversions: "%a %T" gives ':'.
      if (const char16_t composite = SeparatorOfConversion(*at)) return composite;
      if (*at != '%') afterConversion = true;  // "%%" writes a '%' but converts nothing
      ++at;
      continue;
    }
    if (IsBlank(*at)) {
      ++at;
      continue;
    }
    // A letter, digit or non-ASCII byte ends the search, so "%d de %B" gives 0.
    if (!IsAsciiPunctuation(*at)) return 0;
    // In "[%H:%M]" the '[' is skipped, %H sets the flag and ':' is returned.
    if (afterConversion) return static_cast<char16_t>(*at);
    ++at;  // text before the first conversion separates nothing
  }
  return 0;
}

void GetCurrentDateTimeFormat(DTFormat* ioFormat) {
  if (ioFormat == nullptr) return;
  if (const char16_t date = SeparatorOfFormat(os::LocaleDateFormat().c_str())) {
    ioFormat->mDateSeparator = date;
  }
  if (const char16_t time = SeparatorOfFormat(os::LocaleTimeFormat().c_str())) {
    ioFormat->mTimeSeparator = time;
  }
}

}  // namespace zel
