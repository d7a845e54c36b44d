// The tables behind CaseMap: runs of case mappings and ranges of letters among UTF-16 units
// (generated into CaseTables.cpp by scripts/case_tables.py).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zel::text {

// Units mFirst, mFirst + mStep, ... mLast map to themselves + mDelta. Runs are sorted by
// mFirst and no unit belongs to two runs.
struct CaseRun {
  uint16_t mFirst;
  uint16_t mLast;
  int32_t mDelta;
  uint8_t mStep;
};

struct LetterRange {
  uint16_t mFirst;
  uint16_t mLast;
};

extern const CaseRun kUpperRuns[];
extern const CaseRun kLowerRuns[];
extern const CaseRun kFoldRuns[];
extern const LetterRange kLetterRanges[];
extern const size_t kUpperRunCount;
extern const size_t kLowerRunCount;
extern const size_t kFoldRunCount;
extern const size_t kLetterRangeCount;

}  // namespace zel::text
