// OC_String_Custom: comparisons and searches. Both always take the whole of both texts (a
// length argument is honoured, 0 is the empty text) and work on units, single-byte text
// widened, so the two forms of one text compare and search alike.
#include <algorithm>

#include "runtime/text/StringCustom.h"
#include "runtime/text/TextUnits.h"

namespace zel {

namespace {

// The text a comparison argument names: -1 (all ones) means up to the terminator, and a
// null text is the empty text.
template <class C>
size_t ArgumentLength(const C* inText, uint32_t inLength) {
  if (inText == nullptr) return 0;
  return inLength == 0xFFFFFFFF ? text::Length(inText) : inLength;
}

// Calls inFunction with another string's text in its own form, which needs no copy.
template <class F>
int WithOtherText(const I_String& inOther, F&& inFunction) {
  auto& other = const_cast<I_String&>(inOther);
  if (other.isSingleByte()) return inFunction(other.getBufferA(), other.length());
  return inFunction(other.getBuffer(), other.length());
}

// The first position at or after inStart where the needle starts; -1 when there is none.
template <class H, class N>
int32_t FindForward(const H* inText, uint32_t inLength, const N* inNeedle, size_t inNeedleLength,
                    int32_t inStart) {
  const uint32_t start = static_cast<uint32_t>(std::max(inStart, 0));
  if (start > inLength || inNeedleLength > inLength - start) return -1;
  for (uint32_t i = start; i + inNeedleLength <= inLength; ++i) {
    if (text::Compare(inText + i, inNeedleLength, inNeedle, inNeedleLength) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

// The last position at or before inStart (-1: the end) where the needle starts.
template <class H, class N>
int32_t FindBackward(const H* inText, uint32_t inLength, const N* inNeedle, size_t inNeedleLength,
                     int32_t inStart) {
  if (inNeedleLength > inLength) return -1;
  const uint32_t last = inLength - static_cast<uint32_t>(inNeedleLength);
  if (inStart < -1) return -1;
  uint32_t i = inStart == -1 ? last : std::min(static_cast<uint32_t>(inStart), last);
  for (;; --i) {
    if (text::Compare(inText + i, inNeedleLength, inNeedle, inNeedleLength) == 0) return static_cast<int32_t>(i);
    if (i == 0) return -1;
  }
}

}  // namespace

template <class C>
int OC_String_Custom::Order(const C* inText, size_t inLength, bool inCaseless) const {
  return WithText([&](const auto* inOwn, uint32_t inOwnLength) {
    return inCaseless ? text::CaseCompare(inOwn, inOwnLength, inText, inLength)
                      : text::Compare(inOwn, inOwnLength, inText, inLength);
  });
}

int OC_String_Custom::compare(const char* inText, uint32_t inLength) const {
  return Order(inText, ArgumentLength(inText, inLength), false);
}

int OC_String_Custom::compare(const char16_t* inText, uint32_t inLength) const {
  return Order(inText, ArgumentLength(inText, inLength), false);
}

int OC_String_Custom::compare(const I_String& inOther) const {
  return WithOtherText(inOther, [&](const auto* inOtherText, uint32_t inOtherLength) {
    return Order(inOtherText, inOtherLength, false);
  });
}

int OC_String_Custom::caseCompare(const char* inText, uint32_t inLength) const {
  return Order(inText, ArgumentLength(inText, inLength), true);
}

int OC_String_Custom::caseCompare(const char16_t* inText, int32_t inLength) const {
  return Order(inText, ArgumentLength(inText, inLength < 0 ? 0xFFFFFFFF : static_cast<uint32_t>(inLength)), true);
}

int OC_String_Custom::caseCompare(const I_String& inOther, uint32_t) const {
  return WithOtherText(inOther, [&](const auto* inOtherText, uint32_t inOtherLength) {
    return Order(inOtherText, inOtherLength, true);
  });
}

template <class N>
int32_t OC_String_Custom::Search(const N* inNeedle, size_t inNeedleLength, int32_t inStart, bool inForward) const {
  return WithText([&](const auto* inOwn, uint32_t inOwnLength) {
    return inForward ? FindForward(inOwn, inOwnLength, inNeedle, inNeedleLength, inStart)
                     : FindBackward(inOwn, inOwnLength, inNeedle, inNeedleLength, inStart);
  });
}

int32_t OC_String_Custom::find(char16_t inChar, int32_t inStart) const { return Search(&inChar, 1, inStart, true); }
int32_t OC_String_Custom::find(const char* inText, int32_t inStart) const {
  return Search(inText, text::Length(inText), inStart, true);
}
int32_t OC_String_Custom::find(const char16_t* inText, int32_t inStart) const {
  return Search(inText, text::Length(inText), inStart, true);
}
int32_t OC_String_Custom::reverseFind(char16_t inChar, int32_t inStart) const {
  return Search(&inChar, 1, inStart, false);
}
int32_t OC_String_Custom::reverseFind(const char* inText, int32_t inStart) const {
  return Search(inText, text::Length(inText), inStart, false);
}
int32_t OC_String_Custom::reverseFind(const char16_t* inText, int32_t inStart) const {
  return Search(inText, text::Length(inText), inStart, false);
}

}  // namespace zel
