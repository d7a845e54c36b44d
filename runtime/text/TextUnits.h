// Unit-level text helpers shared by the string class and the routine table: widening and
// narrowing between single-byte (Latin-1) and UTF-16 units, lengths, and whole-text
// comparisons across the two forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "runtime/text/CaseMap.h"

namespace zel::text {

// A byte widens to the unit of the same value (Latin-1).
constexpr char16_t Widen(char inByte) noexcept { return static_cast<unsigned char>(inByte); }
// A unit above 0xFF has no single-byte form and becomes '?', so no non-zero unit ever
// narrows to a terminator.
constexpr char Narrow(char16_t inUnit) noexcept { return inUnit <= 0xFF ? static_cast<char>(inUnit) : '?'; }

template <class C>
constexpr uint32_t UnitOf(C inChar) noexcept {
  return static_cast<std::make_unsigned_t<C>>(inChar);
}

template <class C>
size_t Length(const C* inText) noexcept {
  if (inText == nullptr) return 0;
  size_t n = 0;
  while (inText[n] != 0) ++n;
  return n;
}

// Copies n units into the other (or the same) form.
template <class From, class To>
void CopyUnits(const From* inSrc, size_t inCount, To* outDst) noexcept {
  for (size_t i = 0; i < inCount; ++i) {
    if constexpr (sizeof(To) == sizeof(From)) {
      outDst[i] = inSrc[i];
    } else if constexpr (sizeof(To) == 1) {
      outDst[i] = Narrow(inSrc[i]);
    } else {
      outDst[i] = Widen(inSrc[i]);
    }
  }
}

// Compares two whole texts unit by unit (unsigned, single-byte units widened); a text that is
// a prefix of the other is smaller. Gives -1, 0 or 1.
template <class A, class B, class Map>
int CompareMapped(const A* inLeft, size_t inLeftLength, const B* inRight, size_t inRightLength,
                  Map inMap) noexcept {
  const size_t common = inLeftLength < inRightLength ? inLeftLength : inRightLength;
  for (size_t i = 0; i < common; ++i) {
    const uint32_t l = inMap(UnitOf(inLeft[i]));
    const uint32_t r = inMap(UnitOf(inRight[i]));
    if (l != r) return l < r ? -1 : 1;
  }
  if (inLeftLength == inRightLength) return 0;
  return inLeftLength < inRightLength ? -1 : 1;
}

template <class A, class B>
int Compare(const A* inLeft, size_t inLeftLength, const B* inRight, size_t inRightLength) noexcept {
  return CompareMapped(inLeft, inLeftLength, inRight, inRightLength, [](uint32_t u) { return u; });
}

template <class A, class B>
int CaseCompare(const A* inLeft, size_t inLeftLength, const B* inRight, size_t inRightLength) noexcept {
  return CompareMapped(inLeft, inLeftLength, inRight, inRightLength,
                       [](uint32_t u) -> uint32_t { return FoldCase(static_cast<char16_t>(u)); });
}

}  // namespace zel::text
