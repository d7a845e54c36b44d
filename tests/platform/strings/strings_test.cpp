// zel::String over the library's strings, as every other part of the system uses it: the
// fallback factory is there without InitBackpointers.
#include <gtest/gtest.h>

#include "platform/strings/I_String.h"
#include "platform/strings/Routines.h"
#include "platform/strings/String.h"

namespace zel {
namespace {

// Uses String as a plain caller would, with no factory installed, and checks construction,
// appending, comparing and conversion. Texts exist in a single-byte and a UTF-16 form, and most
// tests mix the two because results must not depend on the form.
TEST(StringTest, WorksWithoutInstalledFactory) {
  ASSERT_EQ(String::sFactory, nullptr);
  ASSERT_NE(String::Factory(), nullptr);
  const String text("abc");
  EXPECT_EQ(text.length(), 3u);
  EXPECT_TRUE(text.isSingleByte());
  EXPECT_STREQ(text.c_strA(), "abc");
  EXPECT_EQ(text.toU16(), u"abc");
}

TEST(StringTest, RoutineTableWorksWithoutInitBackpointers) {
  ASSERT_NE(pou_strlen, nullptr);
  EXPECT_EQ(pou_strlen(u"abc"), 3);
  ASSERT_NE(internal::pCreateConverter_a, nullptr);
  // The three bytes are the UTF-8 form of U+20AC, so decoding them to one character shows that the
  // converter entry works too.
  const String decoded("\xE2\x82\xAC", String::kAll, "UTF-8");
  EXPECT_EQ(decoded.toU16(), u"\u20AC");
}

TEST(StringTest, CopiesAreDeep) {
  String original(u"xyz");
  const String copy(original);
  // The change comes after the copy was made; shared storage would show the '!' in both.
  original.append(u"!");
  EXPECT_EQ(original.toU16(), u"xyz!");
  EXPECT_EQ(copy.toU16(), u"xyz");
  EXPECT_NE(original.impl(), copy.impl());
}

TEST(StringTest, AppendsAcrossForms) {
  String text("na");
  // U+00EF fits in one byte, so appending UTF-16 text does not force the string into the wide
  // form.
  text.append(u"\u00EFve");
  text.append(String(" caf\xE9"));
  EXPECT_TRUE(text.isSingleByte());
  EXPECT_EQ(text.toUtf8(), "na\xC3\xAFve caf\xC3\xA9");
  String wide(u"\u0100");
  wide.append("\xE9");
  EXPECT_EQ(wide.toU16(), u"\u0100\u00E9");
}

TEST(StringTest, AppendsItself) {
  String text("ab");
  // Source and target are the same object, so growing the target must not lose the characters
  // still to be copied: "ab" becomes "abab", then "abababab".
  text.append(text);
  text.append(text);
  EXPECT_STREQ(text.c_strA(), "abababab");
}

TEST(StringTest, ComparesWholeTexts) {
  // When one text is the start of the other, the shorter sorts first, whichever form each has.
  EXPECT_LT(String("ab").compare(String("abc")), 0);
  EXPECT_GT(String("abc").compare(String(u"ab")), 0);
  EXPECT_EQ(String(u"abc").compare(String("abc")), 0);
  EXPECT_EQ(String("ABC").caseCompare(String(u"abc")), 0);
  EXPECT_GT(String("ABC").caseCompare(String()), 0);
  EXPECT_FALSE(String("ab") == String("abc"));
}

TEST(StringTest, Utf8RoundTrip) {
  // The last character, U+1F600, takes four bytes here and a surrogate pair in UTF-16, so both
  // directions must treat the pair as one character.
  const std::string utf8 = "z\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  const String text = String::FromUtf8(utf8);
  EXPECT_EQ(text.toU16(), u"z\u00E9\u20AC\U0001F600");
  EXPECT_EQ(text.toUtf8(), utf8);
}

}  // namespace
}  // namespace zel
