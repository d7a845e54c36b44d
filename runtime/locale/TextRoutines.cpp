// The UTF-16 text routines of the routine table, over the unit helpers shared with the
// string class; none of them depends on the process locale.
#include "runtime/locale/TextRoutines.h"

#include <algorithm>
#include <cstring>

#include "platform/strings/I_Converter.h"
#include "platform/strings/String.h"
#include "runtime/locale/LocalizableSys.h"
#include "runtime/text/TextUnits.h"

namespace zel::text {

namespace {

// The units before the terminator, but no more than inLimit.
template <class C>
size_t BoundedLength(const C* inText, size_t inLimit) noexcept {
  if (inText == nullptr) return 0;
  size_t n = 0;
  while (n < inLimit && inText[n] != 0) ++n;
  return n;
}

// A count argument: -1 means up to the terminator, any other negative count nothing.
template <class C>
size_t CountArgument(const C* inText, int inCount) noexcept {
  if (inText == nullptr) return 0;
  if (inCount == -1) return Length(inText);
  return inCount < 0 ? 0 : static_cast<size_t>(inCount);
}

template <class A, class B>
int WholeCompare(const A* inLeft, const B* inRight) noexcept {
  return Compare(inLeft, Length(inLeft), inRight, Length(inRight));
}

template <class A, class B>
int WholeCaseCompare(const A* inLeft, const B* inRight) noexcept {
  return CaseCompare(inLeft, Length(inLeft), inRight, Length(inRight));
}

// A terminator ends a text early, and 0 is below every other unit: comparing the two texts
// cut at n as whole texts gives what a unit-by-unit walk over n units gives.
template <class A, class B>
int CountedCompare(const A* inLeft, const B* inRight, int inCount) noexcept {
  if (inCount < 1) return 0;
  const auto n = static_cast<size_t>(inCount);
  return Compare(inLeft, BoundedLength(inLeft, n), inRight, BoundedLength(inRight, n));
}

bool InUnitRange(long inUnit) noexcept { return inUnit >= 0 && inUnit <= 0xFFFF; }

template <class From, class To>
To* CopyWhole(To* outDst, const From* inSrc) noexcept {
  if (outDst == nullptr) return nullptr;
  const size_t n = Length(inSrc);
  CopyUnits(inSrc, n, outDst);
  outDst[n] = 0;
  return outDst;
}

template <class From, class To>
void CopyCounted(const From* inSrc, To* outDst, int inCount, bool inTerminate) noexcept {
  if (inSrc == nullptr || outDst == nullptr) return;
  const size_t n = CountArgument(inSrc, inCount);
  CopyUnits(inSrc, n, outDst);
  if (inTerminate) outDst[n] = 0;
}

template <class From, class To>
int CopyBounded(const From* inSrc, int inCount, To* outDst, int inDstSize) noexcept {
  if (inSrc == nullptr || outDst == nullptr || inDstSize < 1) return 0;
  const size_t n = std::min(CountArgument(inSrc, inCount), static_cast<size_t>(inDstSize));
  CopyUnits(inSrc, n, outDst);
  return static_cast<int>(n);
}

}  // namespace

const char* DetectUnicodeSignature(const char*, int, int*, int*) { return nullptr; }

bool IsAlphaUnit(long inUnit) { return InUnitRange(inUnit) && IsAlpha(static_cast<uint32_t>(inUnit)); }
bool IsDigitUnit(long inUnit) { return InUnitRange(inUnit) && IsDigit(static_cast<uint32_t>(inUnit)); }
bool IsSpaceUnit(long inUnit) { return InUnitRange(inUnit) && IsSpace(static_cast<uint32_t>(inUnit)); }
char16_t ToUpperUnit(char16_t inUnit) { return ToUpper(inUnit); }

char16_t* FindFirst(const char16_t* inText, char16_t inUnit) {
  if (inText == nullptr) return nullptr;
  for (const char16_t* p = inText;; ++p) {
    if (*p == inUnit) return const_cast<char16_t*>(p);
    if (*p == 0) return nullptr;
  }
}

char16_t* FindLast(const char16_t* inText, char16_t inUnit) {
  if (inText == nullptr) return nullptr;
  const char16_t* found = nullptr;
  for (const char16_t* p = inText;; ++p) {
    if (*p == inUnit) found = p;
    if (*p == 0) return const_cast<char16_t*>(found);
  }
}

int LengthU(const char16_t* inText) { return static_cast<int>(std::min<size_t>(Length(inText), 0x7FFFFFFF)); }

int CompareUU(const char16_t* inLeft, const char16_t* inRight) { return WholeCompare(inLeft, inRight); }
int CompareUA(const char16_t* inLeft, const char* inRight) { return WholeCompare(inLeft, inRight); }
int CompareAU(const char* inLeft, const char16_t* inRight) { return WholeCompare(inLeft, inRight); }
int CaseCompareUU(const char16_t* inLeft, const char16_t* inRight) { return WholeCaseCompare(inLeft, inRight); }
int CaseCompareUA(const char16_t* inLeft, const char* inRight) { return WholeCaseCompare(inLeft, inRight); }
int CaseCompareAU(const char* inLeft, const char16_t* inRight) { return WholeCaseCompare(inLeft, inRight); }
int CompareNUU(const char16_t* inLeft, const char16_t* inRight, int inCount) {
  return CountedCompare(inLeft, inRight, inCount);
}
int CompareNUA(const char16_t* inLeft, const char* inRight, int inCount) {
  return CountedCompare(inLeft, inRight, inCount);
}
int CompareNAU(const char* inLeft, const char16_t* inRight, int inCount) {
  return CountedCompare(inLeft, inRight, inCount);
}

int CollateUU(const char16_t* inLeft, int inLeftLength, const char16_t* inRight, int inRightLength,
              I_Collator* inCollator) {
  const int leftLength = inLeftLength < 0 ? LengthU(inLeft) : inLeftLength;
  const int rightLength = inRightLength < 0 ? LengthU(inRight) : inRightLength;
  I_Collator* collator = inCollator != nullptr ? inCollator : SystemCollator();
  if (collator == nullptr) {
    return Compare(inLeft, inLeft ? static_cast<size_t>(leftLength) : 0, inRight,
                   inRight ? static_cast<size_t>(rightLength) : 0);
  }
  uint32_t error = 0;
  return collator->compare(inLeft, leftLength, inRight, rightLength, &error);
}

int CollateSS(const String& inLeft, const String& inRight, I_Collator* inCollator) {
  return CollateUU(inLeft.c_str(), static_cast<int>(inLeft.length()), inRight.c_str(),
                   static_cast<int>(inRight.length()), inCollator);
}

char16_t* CopyUU(char16_t* outDst, const char16_t* inSrc) { return CopyWhole(outDst, inSrc); }
char16_t* CopyUA(char16_t* outDst, const char* inSrc) { return CopyWhole(outDst, inSrc); }

char16_t* AppendN(char16_t* outDst, const char16_t* inSrc, int inCount) {
  if (outDst == nullptr) return nullptr;
  char16_t* end = outDst + Length(outDst);
  const size_t n = inCount < 1 ? 0 : BoundedLength(inSrc, static_cast<size_t>(inCount));
  CopyUnits(inSrc, n, end);
  end[n] = 0;
  return outDst;
}

char16_t* CopyN(char16_t* outDst, const char16_t* inSrc, int inCount) {
  if (outDst == nullptr || inCount < 1) return outDst;
  const auto limit = static_cast<size_t>(inCount);
  const size_t n = BoundedLength(inSrc, limit);
  CopyUnits(inSrc, n, outDst);
  if (n < limit) outDst[n] = 0;
  return outDst;
}

void NarrowText(const char16_t* inSrc, char* outDst, int inCount, bool inTerminate) {
  CopyCounted(inSrc, outDst, inCount, inTerminate);
}

void WidenText(const char* inSrc, char16_t* outDst, int inCount, bool inTerminate) {
  CopyCounted(inSrc, outDst, inCount, inTerminate);
}

char16_t* WcsConversion(char16_t*, int, int*, const char16_t*, int, int*) { return nullptr; }

int ToDefaultCodePage(const char16_t* inSrc, int inCount, char* outDst, int inDstSize) {
  return CopyBounded(inSrc, inCount, outDst, inDstSize);
}

int FromDefaultCodePage(const char* inSrc, int inCount, char16_t* outDst, int inDstSize) {
  return CopyBounded(inSrc, inCount, outDst, inDstSize);
}

}  // namespace zel::text
