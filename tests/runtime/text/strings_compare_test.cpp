// Comparisons and searches of the library's strings: whole texts in both forms, lengths
// honoured (0 is the empty text), case folded without the process locale.
#include <gtest/gtest.h>

#include "platform/core/SmartPtr.h"
#include "platform/strings/I_String.h"
#include "runtime/text/StringFactory.h"

namespace zel {
namespace {

// Checks compare, caseCompare, find and reverseFind on strings held as single bytes and as UTF-16,
// against arguments of both kinds. The tables give one expected answer per row, and the loops
// demand it from every pairing of forms they build, so a change to one overload that departs from
// the others fails. Separate tests cover units above 0xFF, which must not be narrowed before they
// are compared, and case folding outside ASCII.
constexpr uint32_t kAll = 0xFFFFFFFF;
using Str = smart_ptr<I_String>;

Str A(const char* inText) { return Str(GetStringFactory()->CreateString(inText, kAll)); }
Str U(const char16_t* inText) { return Str(GetStringFactory()->CreateString(inText, kAll)); }

// Reduces a comparison to -1, 0 or 1, so the tests depend on the sign and not on the size of the
// difference.
int Sign(int inValue) { return (inValue > 0) - (inValue < 0); }

// Each case runs with the string in both forms and the argument as single-byte text, UTF-16
// text and another string of each form.
struct CompareCase {
  const char* name;
  const char* own;
  const char* other;  // null: a null text
  // kAll reads up to the terminator, while 0 is a real length: "abc" against "abc" with length 0
  // compares with the empty text and gives 1.
  uint32_t length;    // of the other
  int sign;
  int caseSign;
};

// In "case then length", 'A' (0x41) is below 'a' (0x61), so the plain sign is -1; folded, the
// first two letters match and the longer "ABC" is larger, so caseSign is 1. In "unsigned bytes",
// 0xE9 counts as 233 and lies above 'e' (101); read as a signed byte it would be -23 and lie
// below.
const CompareCase kCompares[] = {
    {"prefix is smaller", "ab", "abc", kAll, -1, -1},
    {"longer is larger", "abc", "ab", kAll, 1, 1},
    {"equal", "abc", "abc", kAll, 0, 0},
    {"length honoured", "ab", "abc", 2, 0, 0},
    {"length 0 is empty", "abc", "abc", 0, 1, 1},
    {"empty with empty", "", "", kAll, 0, 0},
    {"empty with one", "", "x", kAll, -1, -1},
    {"null other", "abc", nullptr, kAll, 1, 1},
    {"empty with null", "", nullptr, kAll, 0, 0},
    {"case differs", "ABC", "abc", kAll, -1, 0},
    {"case then length", "ABC", "ab", kAll, -1, 1},
    {"unsigned bytes", "\xE9", "e", kAll, 1, 1},
    {"latin-1 case", "caf\xC9", "CAF\xE9", kAll, 1, 0},
};

TEST(OcStringCompare, WholeTextsInEveryForm) {
  for (const CompareCase& c : kCompares) {
    std::u16string wideOther;
    if (c.other != nullptr) {
      // Without the cast, 0xE9 would widen to 0xFFE9 where char is signed, and the UTF-16 argument
      // would be a different text.
      for (const char* p = c.other; *p; ++p) wideOther.push_back(static_cast<unsigned char>(*p));
    }
    const char16_t* wide = c.other != nullptr ? wideOther.c_str() : nullptr;
    // Naming an encoding makes the factory build the UTF-16 form, so the pair holds the same text
    // in both forms.
    const Str own[] = {A(c.own), Str(GetStringFactory()->CreateString(c.own, kAll, "windows-1252"))};
    for (const Str& s : own) {
      SCOPED_TRACE(std::string(c.name) + (s->isSingleByte() ? " (single-byte)" : " (UTF-16)"));
      EXPECT_EQ(Sign(s->compare(c.other, c.length)), c.sign);
      EXPECT_EQ(Sign(s->compare(wide, c.length)), c.sign);
      EXPECT_EQ(Sign(s->caseCompare(c.other, c.length)), c.caseSign);
      // This overload takes a signed length, and kAll becomes -1, which also means up to the
      // terminator.
      EXPECT_EQ(Sign(s->caseCompare(wide, static_cast<int32_t>(c.length))), c.caseSign);
      // The overloads taking a string compare its whole text, so rows with a null text or a
      // shorter length do not apply to them.
      if (c.other == nullptr || c.length != kAll) continue;
      for (const Str& other : {A(c.other), U(wide)}) {
        EXPECT_EQ(Sign(s->compare(*other)), c.sign);
        // The 0 is no length here: "ab" against "abc" must still give -1, and against an empty
        // text it would give 1.
        EXPECT_EQ(Sign(s->caseCompare(*other, 0)), c.caseSign);
      }
    }
  }
}

TEST(OcStringCompare, UnitsBeyondSingleByteStayDistinct) {
  // A narrowed copy would turn both into '?'.
  EXPECT_NE(A("?")->compare(*U(u"\u0100")), 0);
  // 0xFF lies just below 0x100. Narrowed to '?' (63), the other side would be the smaller one.
  EXPECT_LT(A("\xFF")->compare(*U(u"\u0100")), 0);
  EXPECT_NE(U(u"\u0100")->compare(*U(u"\u0101")), 0);
}

TEST(OcStringCompare, CaseFoldingCoversUnicodeLetters) {
  struct Case { const char16_t* left; const char16_t* right; };
  // The Kelvin sign and the long s have their partners in ASCII, so a fold that shifts letters
  // within one block would miss them.
  const Case equal[] = {
      {u"\u00C9T\u00C9", u"\u00E9t\u00E9"},      // Latin-1
      {u"\u0391\u03A9", u"\u03B1\u03C9"},        // Greek
      {u"\u0416\u0401", u"\u0436\u0451"},        // Cyrillic
      {u"K", u"\u212A"},                          // Kelvin sign
      {u"\u017F", u"S"},                          // long s
      {u"\uFF21", u"\uFF41"},                     // fullwidth A
  };
  for (const Case& c : equal) EXPECT_EQ(U(c.left)->caseCompare(c.right, -1), 0);
  EXPECT_NE(U(u"\u00DF")->caseCompare(u"ss", -1), 0);  // one unit never folds to two
}

struct FindCase {
  const char* text;
  const char* needle;
  // Forward takes the first match starting at or after this index, backward the last one starting
  // at or before it. From 2 in "abcabc", "bc" is found at 4 and at 1. With -1 the forward search
  // begins at 0 and the backward search at the end.
  int32_t start;
  int32_t forward;
  int32_t backward;
};

const FindCase kFinds[] = {
    {"abcabc", "bc", 0, 1, -1},  {"abcabc", "bc", 2, 4, 1},  {"abcabc", "bc", -1, 1, 4},
    {"abcabc", "x", -1, -1, -1}, {"abcabc", "abcabcd", 0, -1, -1},
    {"abcabc", "", 3, 3, 3},     {"abcabc", "c", 6, -1, 5},  {"abcabc", "a", 0, 0, 0},
    {"", "a", -1, -1, -1},       {"aaa", "aa", 0, 0, 0},     {"aaa", "aa", -1, 0, 1},
    {"abc", "abc", 99, -1, 0},
};

TEST(OcStringFind, SearchesForwardAndBackward) {
  for (const FindCase& c : kFinds) {
    std::u16string needle;
    for (const char* p = c.needle; *p; ++p) needle.push_back(static_cast<unsigned char>(*p));
    for (const Str& s : {A(c.text), Str(GetStringFactory()->CreateString(c.text, kAll, "latin1"))}) {
      SCOPED_TRACE(std::string(c.text) + " / " + c.needle + " from " + std::to_string(c.start));
      EXPECT_EQ(s->find(c.needle, c.start), c.forward);
      EXPECT_EQ(s->find(needle.c_str(), c.start), c.forward);
      EXPECT_EQ(s->reverseFind(c.needle, c.start), c.backward);
      EXPECT_EQ(s->reverseFind(needle.c_str(), c.start), c.backward);
      // One-unit needles also go through the overloads that take a single character, which must
      // agree with the text overloads.
      if (needle.size() == 1) {
        EXPECT_EQ(s->find(needle[0], c.start), c.forward);
        EXPECT_EQ(s->reverseFind(needle[0], c.start), c.backward);
      }
    }
  }
}

TEST(OcStringFind, UnitsAndBytesMatchByValue) {
  EXPECT_EQ(A("caf\xE9")->find(u'\u00E9', 0), 3);
  EXPECT_EQ(A("a?b")->find(u'\u0100', 0), -1);  // never matches a narrowed '?'
  // 0xC4 is the first byte of U+0100 in UTF-8; the search compares units, so it must not match.
  EXPECT_EQ(U(u"x\u0100y")->find("\xC4", 0), -1);
  EXPECT_EQ(U(u"x\u0100y\u0100")->reverseFind(u'\u0100', -1), 3);
}

}  // namespace
}  // namespace zel
