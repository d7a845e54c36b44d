// The routine table as InitBackpointers fills it: every pointer installed, and the UTF-16
// routines' results, edge cases and destination limits.
#include <gtest/gtest.h>

#include <string>

#include "platform/strings/I_Converter.h"
#include "platform/strings/Routines.h"
#include "platform/strings/String.h"
#include "runtime/locale/InitBackpointers.h"
#include "runtime/text/StringFactory.h"

namespace zel {
namespace {

// Calls the text routines through their global function pointers with fixed inputs and compares
// the exact results. The pointers belong to the whole process, so InitBackpointers has to run
// before the first call through them, and a test that clears one has to restore it for the tests
// after it. Tests that write into a buffer first fill it with '#' or reuse what an earlier call
// left there, so a unit written too far, or a missing terminator, shows in the comparison. The
// order of calls inside such a test therefore matters.
class TextRoutines : public ::testing::Test {
 protected:
  // gtest runs this once before the suite's first test, not before each test, so nothing
  // reinstalls a changed pointer between tests.
  static void SetUpTestSuite() { InitBackpointers(); }
};

TEST_F(TextRoutines, InitBackpointersFillsEveryHookAgainAndAgain) {
  EXPECT_EQ(String::sFactory, GetStringFactory());
  // The casts to const void* let function pointers of different types share one array. The list is
  // kept by hand: a new hook is checked here once it is added.
  const void* hooks[] = {
      reinterpret_cast<const void*>(pou_detectUnicodeSignature), reinterpret_cast<const void*>(pou_isalpha),
      reinterpret_cast<const void*>(pou_isdigit), reinterpret_cast<const void*>(pou_isspace),
      reinterpret_cast<const void*>(pou_toupper), reinterpret_cast<const void*>(pou_strchr),
      reinterpret_cast<const void*>(pou_strrchr), reinterpret_cast<const void*>(pou_strlen),
      reinterpret_cast<const void*>(pou_strcmp_uu), reinterpret_cast<const void*>(pou_strcmp_ua),
      reinterpret_cast<const void*>(pou_strcmp_au), reinterpret_cast<const void*>(pou_stricmp_uu),
      reinterpret_cast<const void*>(pou_stricmp_ua), reinterpret_cast<const void*>(pou_stricmp_au),
      reinterpret_cast<const void*>(pou_strncmp_uu), reinterpret_cast<const void*>(pou_strncmp_ua),
      reinterpret_cast<const void*>(pou_strncmp_au), reinterpret_cast<const void*>(pou_strcoll_uu),
      reinterpret_cast<const void*>(pou_strcoll_ss), reinterpret_cast<const void*>(pou_strcpy_uu),
      reinterpret_cast<const void*>(pou_strcpy_ua), reinterpret_cast<const void*>(pou_strncat),
      reinterpret_cast<const void*>(pou_strncpy), reinterpret_cast<const void*>(pou_u2a),
      reinterpret_cast<const void*>(pou_a2u), reinterpret_cast<const void*>(pou_strFromWCS),
      reinterpret_cast<const void*>(pou_strToWCS), reinterpret_cast<const void*>(pFromUnicodeToDefaultCP),
      reinterpret_cast<const void*>(pFromDefaultCPToUnicode),
      reinterpret_cast<const void*>(internal::pGetLocalizableSys_Shared),
      reinterpret_cast<const void*>(internal::pGetLocalizableSys_Exclusive),
      reinterpret_cast<const void*>(internal::pCreateConverter_void),
      reinterpret_cast<const void*>(internal::pCreateConverter_a),
      reinterpret_cast<const void*>(internal::pCreateLocale),
  };
  for (const void* hook : hooks) EXPECT_NE(hook, nullptr);
  // Kept so that the second InitBackpointers call can be held to the same functions, not just to
  // non-null ones.
  const auto strlenBefore = pou_strlen;
  const auto converterBefore = internal::pCreateConverter_a;
  // Clearing the pointers first gives the comparisons below their meaning: with the old values
  // still in place they would pass even if the second call did nothing.
  pou_strlen = nullptr;
  internal::pCreateConverter_a = nullptr;
  String::sFactory = nullptr;
  InitBackpointers();
  EXPECT_EQ(pou_strlen, strlenBefore);
  EXPECT_EQ(internal::pCreateConverter_a, converterBefore);
  EXPECT_EQ(String::sFactory, GetStringFactory());
}

TEST_F(TextRoutines, NotProvidedRoutinesAnswerNull) {
  // The input is a complete UTF-8 byte order mark, so the null answer means that no detection
  // takes place, not that the signature was missing.
  EXPECT_EQ(pou_detectUnicodeSignature("\xEF\xBB\xBF", 3, nullptr, nullptr), nullptr);
  char16_t buffer[4];
  EXPECT_EQ(pou_strFromWCS(buffer, 4, nullptr, u"a", 1, nullptr), nullptr);
  EXPECT_EQ(pou_strToWCS(buffer, 4, nullptr, u"a", 1, nullptr), nullptr);
}

TEST_F(TextRoutines, ClassifyAndUppercaseWithoutTheLocale) {
  // The unit is a long so that values outside 16 bits can be passed: 0x10041 cut to 16 bits would
  // be 0x41, the letter 'A', yet it must count as no letter.
  struct Case { long unit; bool alpha, digit, space; char16_t upper; };
  // Uppercasing may leave Latin-1 (0xFF gives 0x178), while 0xDF stays as it is because its
  // uppercase form is two letters. The Arabic-Indic digit 0x663 is not taken as a digit.
  const Case cases[] = {
      {'a', true, false, false, u'A'},          {0xE9, true, false, false, 0xC9},
      {0xFF, true, false, false, 0x178},        {0xB5, true, false, false, 0x39C},
      {0x436, true, false, false, 0x416},       {0x4E2D, true, false, false, 0x4E2D},
      {0xDF, true, false, false, 0xDF},         {'7', false, true, false, u'7'},
      {0x663, false, false, false, 0x663},      {' ', false, false, true, u' '},
      {0x3000, false, false, true, 0x3000},     {0xA0, false, false, true, 0xA0},
      {'_', false, false, false, u'_'},         {-1, false, false, false, 0},
      {0x10041, false, false, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pou_isalpha(c.unit), c.alpha) << std::hex << c.unit;
    EXPECT_EQ(pou_isdigit(c.unit), c.digit) << std::hex << c.unit;
    EXPECT_EQ(pou_isspace(c.unit), c.space) << std::hex << c.unit;
    // pou_toupper takes a char16_t, so the cast would turn 0x10041 into 'A'. The 0 in the upper
    // column of the two out-of-range rows is a filler that is not compared.
    if (c.unit >= 0 && c.unit <= 0xFFFF) {
      EXPECT_EQ(pou_toupper(static_cast<char16_t>(c.unit)), c.upper) << std::hex << c.unit;
    }
  }
}

TEST_F(TextRoutines, FindsAndMeasures) {
  const char16_t text[] = u"abca";
  EXPECT_EQ(pou_strchr(text, u'a'), text);
  EXPECT_EQ(pou_strrchr(text, u'a'), text + 3);
  EXPECT_EQ(pou_strchr(text, u'z'), nullptr);
  EXPECT_EQ(pou_strrchr(text, u'z'), nullptr);
  // Searching for 0 finds the terminator itself, at index 4, instead of answering null.
  EXPECT_EQ(pou_strchr(text, 0), text + 4);
  EXPECT_EQ(pou_strlen(text), 4);
  EXPECT_EQ(pou_strlen(nullptr), 0);
}

TEST_F(TextRoutines, ComparesWholeTexts) {
  // Both results are for u against a and must be exactly -1, 0 or 1. The _au forms take the
  // operands the other way round, hence the negated expectations.
  struct Case { const char16_t* u; const char* a; int cmp; int icmp; };
  // "ABC" sorts before "abc" because 0x41 is below 0x61. For 0x100 against 0xFF the caseless
  // result stays 1; folding both sides with pou_toupper would compare 0x100 with 0x178 and give
  // -1.
  const Case cases[] = {
      {u"abc", "abc", 0, 0},  {u"abd", "abc", 1, 1},  {u"ab", "abc", -1, -1},
      {u"ABC", "abc", -1, 0}, {u"\u00E9", "\xE9", 0, 0}, {u"\u00C9", "\xE9", -1, 0},
      {u"\u0100", "\xFF", 1, 1}, {u"", "", 0, 0},
  };
  for (const Case& c : cases) {
    std::u16string wide;
    // Going through unsigned char keeps 0xE9 as 0x00E9; where char is signed, a direct conversion
    // would give 0xFFE9.
    for (const char* p = c.a; *p; ++p) wide.push_back(static_cast<unsigned char>(*p));
    SCOPED_TRACE(c.a);
    EXPECT_EQ(pou_strcmp_uu(c.u, wide.c_str()), c.cmp);
    EXPECT_EQ(pou_strcmp_ua(c.u, c.a), c.cmp);
    EXPECT_EQ(pou_strcmp_au(c.a, c.u), -c.cmp);
    EXPECT_EQ(pou_stricmp_uu(c.u, wide.c_str()), c.icmp);
    EXPECT_EQ(pou_stricmp_ua(c.u, c.a), c.icmp);
    EXPECT_EQ(pou_stricmp_au(c.a, c.u), -c.icmp);
  }
  EXPECT_EQ(pou_strcmp_uu(u"\uFFFF", u"a"), 1);  // unsigned units
}

TEST_F(TextRoutines, ComparesAtMostNUnits) {
  struct Case { const char16_t* left; const char* right; int n; int result; };
  // The comparison stops at the terminator or after n units, whichever comes first: "abc" and
  // "abd" are equal for n = 2 and differ for n = 3. An n of 0 or below compares nothing and gives
  // 0.
  const Case cases[] = {
      {u"ab", "ab", 10, 0},  {u"abc", "abd", 2, 0}, {u"abc", "abd", 3, -1}, {u"abd", "abc", 3, 1},
      {u"ab", "abc", 3, -1}, {u"x", "y", 0, 0},     {u"x", "y", -4, 0},     {u"", "", 1, 0},
  };
  for (const Case& c : cases) {
    std::u16string right;
    for (const char* p = c.right; *p; ++p) right.push_back(static_cast<unsigned char>(*p));
    EXPECT_EQ(pou_strncmp_uu(c.left, right.c_str(), c.n), c.result) << c.right << " " << c.n;
    EXPECT_EQ(pou_strncmp_ua(c.left, c.right, c.n), c.result) << c.right << " " << c.n;
    EXPECT_EQ(pou_strncmp_au(c.right, c.left, c.n), -c.result) << c.right << " " << c.n;
  }
}

TEST_F(TextRoutines, CopiesAndAppends) {
  char16_t dst[10];
  std::fill(std::begin(dst), std::end(dst), u'#');
  EXPECT_EQ(pou_strncpy(dst, u"abcde", 3), dst);
  EXPECT_EQ(std::u16string(dst, 4), u"abc#");  // no terminator
  std::fill(std::begin(dst), std::end(dst), u'#');
  pou_strncpy(dst, u"abcde", 8);
  // The explicit length of 7 carries the comparison past the embedded terminator to the '#' behind
  // it.
  EXPECT_EQ(std::u16string(dst, 7), std::u16string(u"abcde\0#", 7));  // terminated, not padded

  EXPECT_EQ(pou_strcpy_uu(dst, u"xy"), dst);
  EXPECT_EQ(std::u16string(dst), u"xy");
  // Index 4 still holds the 'e' of "abcde", so the result reads "xy12" only if the append writes
  // its own terminator after the two units.
  EXPECT_EQ(pou_strncat(dst, u"1234", 2), dst);
  EXPECT_EQ(std::u16string(dst), u"xy12");
  pou_strncat(dst, u"z", 5);
  EXPECT_EQ(std::u16string(dst), u"xy12z");
  EXPECT_EQ(pou_strcpy_ua(dst, "caf\xE9"), dst);
  EXPECT_EQ(std::u16string(dst), u"caf\u00E9");
}

TEST_F(TextRoutines, NarrowsAndWidensByteForUnit) {
  char bytes[8] = "#######";
  // A length of -1 converts up to the terminator. 0x100 does not fit in a byte and becomes '?',
  // while 0xE9 keeps its value.
  pou_u2a(u"a\u0100\u00E9", bytes, -1, true);
  EXPECT_STREQ(bytes, "a?\xE9");
  pou_u2a(u"xyz", bytes, 2, false);
  // Only x and y were written: the 0xE9 and the zero after them remain from the call before.
  EXPECT_EQ(std::string(bytes, 4), std::string("xy\xE9\0", 4));
  char16_t units[8] = u"#######";
  // Byte 0x80 becomes unit 0x0080, its own value, with no code page mapping applied.
  pou_a2u("\xE9\x80", units, -1, true);
  EXPECT_EQ(std::u16string(units), u"\u00E9\u0080");
  // A null source leaves the destination untouched, so the previous text is still there.
  pou_a2u(nullptr, units, 3, true);
  EXPECT_EQ(std::u16string(units), u"\u00E9\u0080");
}

TEST_F(TextRoutines, CodePageConversionsHonourTheDestinationSize) {
  char bytes[8] = "#######";
  // The result counts the units written, not those the source holds: four of six fit.
  EXPECT_EQ(pFromUnicodeToDefaultCP(u"abcdef", -1, bytes, 4), 4);
  EXPECT_EQ(std::string(bytes, 5), "abcd#");  // no terminator
  EXPECT_EQ(pFromUnicodeToDefaultCP(u"\u0100", 1, bytes, 8), 1);
  EXPECT_EQ(bytes[0], '?');
  EXPECT_EQ(pFromUnicodeToDefaultCP(nullptr, -1, bytes, 8), 0);
  char16_t units[8] = u"#######";
  EXPECT_EQ(pFromDefaultCPToUnicode("\xE9xyz", -1, units, 2), 2);
  EXPECT_EQ(std::u16string(units, 3), u"\u00E9x#");
  // Here the source length is the limit: two units are converted although eight would fit.
  EXPECT_EQ(pFromDefaultCPToUnicode("abc", 2, units, 8), 2);
  EXPECT_EQ(pFromDefaultCPToUnicode(nullptr, 2, units, 8), 0);
}

// Negates the plain order, so a result with the opposite sign proves that the collator was used.
// It also records its arguments, in mutable members because compare is const.
class ReversedCollator final : public I_Collator {
 public:
  int compare(const char16_t* inLeft, int32_t inLeftLength, const char16_t* inRight, int32_t inRightLength,
              uint32_t* outError) const override {
    mLengths = {inLeftLength, inRightLength};
    mErrorSeen = *outError;
    return -std::u16string(inLeft, inLeftLength).compare(std::u16string(inRight, inRightLength));
  }
  mutable std::pair<int32_t, int32_t> mLengths{};
  // Starts at a value other than 0, so that reading 0 afterwards shows that compare ran and was
  // handed a cleared error.
  mutable uint32_t mErrorSeen = 99;
};

TEST_F(TextRoutines, CollationUsesTheCollatorOrComparesPlainly) {
  ReversedCollator collator;
  // The -1 must reach the collator as the measured length 3, and the explicit 2 cuts "abd" to
  // "ab".
  EXPECT_LT(pou_strcoll_uu(u"abc", -1, u"abd", 2, &collator), 0);  // plainly abc > ab
  EXPECT_EQ(collator.mLengths, std::make_pair(3, 2));
  EXPECT_EQ(collator.mErrorSeen, 0u);
  // No collator anywhere: the system localizable has none.
  EXPECT_LT(pou_strcoll_uu(u"abc", -1, u"abd", -1, nullptr), 0);
  EXPECT_EQ(pou_strcoll_uu(u"abc", 2, u"abd", 2, nullptr), 0);
  // The operands are built from narrow and wide text, yet compare by content: "ab" is a prefix of
  // "abc" and sorts first, until the collator reverses it.
  EXPECT_LT(pou_strcoll_ss(String("ab"), String(u"abc"), nullptr), 0);
  EXPECT_GT(pou_strcoll_ss(String("ab"), String(u"abc"), &collator), 0);
}

}  // namespace
}  // namespace zel
