// The UTF-16 text routines that InitBackpointers installs into the routine table, under our
// own names. u = UTF-16 text, a = single-byte (Latin-1) text; a null text reads as empty.
#pragma once

#include <cstdint>

namespace zel {

class String;
class I_Collator;

namespace text {

const char* DetectUnicodeSignature(const char* inText, int inLength, int* outSkip, int* outKind);  // null
bool IsAlphaUnit(long inUnit);
bool IsDigitUnit(long inUnit);
bool IsSpaceUnit(long inUnit);
char16_t ToUpperUnit(char16_t inUnit);

// The first (last) occurrence of a unit; a 0 unit finds the terminator.
char16_t* FindFirst(const char16_t* inText, char16_t inUnit);
char16_t* FindLast(const char16_t* inText, char16_t inUnit);
int LengthU(const char16_t* inText);

// Whole-text comparisons, unit by unit and unsigned: -1, 0 or 1.
int CompareUU(const char16_t* inLeft, const char16_t* inRight);
int CompareUA(const char16_t* inLeft, const char* inRight);
int CompareAU(const char* inLeft, const char16_t* inRight);
int CaseCompareUU(const char16_t* inLeft, const char16_t* inRight);
int CaseCompareUA(const char16_t* inLeft, const char* inRight);
int CaseCompareAU(const char* inLeft, const char16_t* inRight);
// At most n units of each (n < 1: 0).
int CompareNUU(const char16_t* inLeft, const char16_t* inRight, int inCount);
int CompareNUA(const char16_t* inLeft, const char* inRight, int inCount);
int CompareNAU(const char* inLeft, const char16_t* inRight, int inCount);
// Through the collator given, else the system localizable's; with none, a plain comparison.
// Lengths below 0 mean up to the terminator.
int CollateUU(const char16_t* inLeft, int inLeftLength, const char16_t* inRight, int inRightLength,
              I_Collator* inCollator);
int CollateSS(const String& inLeft, const String& inRight, I_Collator* inCollator);

// Copy routines return the destination.
char16_t* CopyUU(char16_t* outDst, const char16_t* inSrc);
char16_t* CopyUA(char16_t* outDst, const char* inSrc);
// Appends at most n units of src after dst's text, then a terminator.
char16_t* AppendN(char16_t* outDst, const char16_t* inSrc, int inCount);
// Copies at most n units; a terminator only when src ended first; never pads.
char16_t* CopyN(char16_t* outDst, const char16_t* inSrc, int inCount);

// n units (-1: up to the terminator), each narrowed ('?' above 0xFF) or widened (zero
// extension), and a terminator when asked.
void NarrowText(const char16_t* inSrc, char* outDst, int inCount, bool inTerminate);
void WidenText(const char* inSrc, char16_t* outDst, int inCount, bool inTerminate);

char16_t* WcsConversion(char16_t*, int, int*, const char16_t*, int, int*);  // null

// The default code page (Latin-1) without a terminator: converts n units (-1: up to the
// terminator) but never more than dstSize, and returns the count converted.
int ToDefaultCodePage(const char16_t* inSrc, int inCount, char* outDst, int inDstSize);
int FromDefaultCodePage(const char* inSrc, int inCount, char16_t* outDst, int inDstSize);

}  // namespace text
}  // namespace zel
