// Case mapping and classification of UTF-16 units from our own tables of the Unicode
// character database (simple, one-unit mappings), so they never depend on the process locale.
#pragma once

#include <cstdint>

namespace zel::text {

char16_t ToUpper(char16_t inUnit) noexcept;
char16_t ToLower(char16_t inUnit) noexcept;
// The unit that case-insensitive comparisons compare: the simple case folding, so that every
// member of a case class meets (k, K and the Kelvin sign; s, S and the long s).
char16_t FoldCase(char16_t inUnit) noexcept;

bool IsAlpha(uint32_t inUnit) noexcept;  // a letter (general category L)
bool IsDigit(uint32_t inUnit) noexcept;  // '0' to '9'
bool IsSpace(uint32_t inUnit) noexcept;  // white space

}  // namespace zel::text
