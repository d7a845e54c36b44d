// Case mapping and classification of UTF-16 units.
#include "runtime/connection/CaseMap.h"

namespace zel::text {

// Maps case within ASCII and Latin-1 by shifting 0x20, without a locale, and leaves other units
// unchanged; the classifiers know ASCII only.
char16_t ToUpper(char16_t inUnit) noexcept {
  if ((inUnit >= 'a' && inUnit <= 'z') || (inUnit >= 0xE0 && inUnit <= 0xFE && inUnit != 0xF7)) {
    return static_cast<char16_t>(inUnit - 0x20);
  }
  return inUnit;
}

char16_t ToLower(char16_t inUnit) noexcept {
  // 0xD7, the multiplication sign, lies among the capitals but has no case.
  if ((inUnit >= 'A' && inUnit <= 'Z') || (inUnit >= 0xC0 && inUnit <= 0xDE && inUnit != 0xD7)) {
    return static_cast<char16_t>(inUnit + 0x20);
  }
  return inUnit;
}

char16_t FoldCase(char16_t inUnit) noexcept { return ToLower(ToUpper(inUnit)); }

bool IsAlpha(uint32_t inUnit) noexcept {
  // Setting bit 0x20 merges the cases: 'A' 0x41 becomes 0x61.
  return (inUnit | 0x20) >= 'a' && (inUnit | 0x20) <= 'z';
}

bool IsDigit(uint32_t inUnit) noexcept { return inUnit >= '0' && inUnit <= '9'; }

bool IsSpace(uint32_t inUnit) noexcept { return inUnit == ' ' || (inUnit >= '\t' && inUnit <= '\r'); }

}  // namespace zel::text
