// Case mapping and classification of UTF-16 units over the generated tables, with the ASCII
// units answered without a search.
#include "runtime/text/CaseMap.h"

#include <algorithm>

#include "runtime/text/CaseTables.h"

namespace zel::text {

namespace {

// Answers case and class questions about single units: ASCII by plain arithmetic, the rest by
// binary search in sorted tables. The three mappings share this search and differ only in their
// table, while IsAlpha searches the letter ranges in the same way. The search finds the first run
// that starts after the unit, so only the run before it can hold the unit. A unit that no run
// covers comes back unchanged.
char16_t Map(const CaseRun* inRuns, size_t inCount, char16_t inUnit) noexcept {
  const CaseRun* end = inRuns + inCount;
  const CaseRun* after = std::upper_bound(inRuns, end, inUnit,
                                          [](char16_t u, const CaseRun& run) { return u < run.mFirst; });
  // The unit lies before the first run, or the table is empty; after[-1] would then read in front
  // of the array.
  if (after == inRuns) return inUnit;
  const CaseRun& run = after[-1];
  // A step of 2 covers every other unit: in a run from 0x100, 0x102 is mapped, but 0x101 leaves
  // remainder 1 and stays as it is.
  if (inUnit > run.mLast || (inUnit - run.mFirst) % run.mStep != 0) return inUnit;
  return static_cast<char16_t>(inUnit + run.mDelta);
}

}  // namespace

char16_t ToUpper(char16_t inUnit) noexcept {
  if (inUnit < 0x80) return inUnit >= 'a' && inUnit <= 'z' ? static_cast<char16_t>(inUnit - 0x20) : inUnit;
  return Map(kUpperRuns, kUpperRunCount, inUnit);
}

char16_t ToLower(char16_t inUnit) noexcept {
  if (inUnit < 0x80) return inUnit >= 'A' && inUnit <= 'Z' ? static_cast<char16_t>(inUnit + 0x20) : inUnit;
  return Map(kLowerRuns, kLowerRunCount, inUnit);
}

char16_t FoldCase(char16_t inUnit) noexcept {
  if (inUnit < 0x80) return inUnit >= 'A' && inUnit <= 'Z' ? static_cast<char16_t>(inUnit + 0x20) : inUnit;
  return Map(kFoldRuns, kFoldRunCount, inUnit);
}

bool IsAlpha(uint32_t inUnit) noexcept {
  // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61), so one range test serves both cases; '@'
  // becomes 0x60 and '[' 0x7B, both just outside it.
  if (inUnit < 0x80) return (inUnit | 0x20) >= 'a' && (inUnit | 0x20) <= 'z';
  if (inUnit > 0xFFFF) return false;
  const LetterRange* end = kLetterRanges + kLetterRangeCount;
  const LetterRange* after = std::upper_bound(kLetterRanges, end, inUnit,
                                              [](uint32_t u, const LetterRange& r) { return u < r.mFirst; });
  return after != kLetterRanges && inUnit <= after[-1].mLast;
}

bool IsDigit(uint32_t inUnit) noexcept { return inUnit >= '0' && inUnit <= '9'; }

// The White_Space units of the Unicode character database.
bool IsSpace(uint32_t inUnit) noexcept {
  switch (inUnit) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return inUnit >= 0x2000 && inUnit <= 0x200A;
  }
}

}  // namespace zel::text
