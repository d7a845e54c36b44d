// The current date/time format: the separators of the C library's time category go into the
// record, and nothing else of it changes.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/os/Locale.h"
#include "platform/records/DTFormat.h"

namespace zel {
namespace {

// Checks how date and time separators are taken from strftime patterns and written into a
// DTFormat. The table test passes patterns straight to SeparatorOfFormat and depends on no locale.
// The other two change LC_TIME, which is shared by the whole process, so each holds a TimeLocale
// for its full body and selects the locale before asking for the formats.
TEST(DTFormatSeparators, TheFirstPunctuationBetweenConversionsIsTheSeparator) {
  struct Case {
    const char* format;
    char16_t separator;
  };
  // Punctuation before the first conversion does not count, so "[%d]" gives ']'. The '-' in "%-d"
  // and the 'O' in "%Od" belong to the conversion. A blank, a letter, a non-ASCII byte or an
  // escaped "%%" gives 0.
  const Case kCases[] = {
      {"%m/%d/%y", u'/'},  {"%d.%m.%Y", u'.'},  {"%Y-%m-%d", u'-'},   {"%H:%M:%S", u':'},
      {"%Y. %m. %d.", u'.'}, {"%e/%m/%Y", u'/'}, {"%-d.%-m.%Y", u'.'}, {"%Od/%Om/%EY", u'/'},
      {"%D", u'/'},        {"%F", u'-'},        {"%T", u':'},         {"%R", u':'},
      {"[%d]", u']'},      {"%%%d", 0},         {"%d %b %Y", 0},      {"%Hh%M", 0},
      {"%Y\xE5\xB9\xB4%m", 0}, {"", 0},          {"%", 0},             {nullptr, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.format ? c.format : "null");
    EXPECT_EQ(SeparatorOfFormat(c.format), c.separator);
  }
}

// Sets LC_TIME for the test and puts the earlier value back.
class TimeLocale {
 public:
  // A null name only queries. The text is copied because a later setlocale call may overwrite the
  // string it returned.
  TimeLocale() : mEarlier(std::setlocale(LC_TIME, nullptr)) {}
  ~TimeLocale() { std::setlocale(LC_TIME, mEarlier.c_str()); }
  // A failed setlocale leaves the category as it was, so a caller can go on to the next name.
  bool Use(const char* inName) { return std::setlocale(LC_TIME, inName) != nullptr; }

 private:
  std::string mEarlier;
};

TEST(DTFormatCurrent, TheCLocaleGivesSlashAndColonAndKeepsTheOtherFields) {
  TimeLocale locale;
  ASSERT_TRUE(locale.Use("C"));
  EXPECT_EQ(os::LocaleDateFormat(), "%m/%d/%y");
  EXPECT_EQ(os::LocaleTimeFormat(), "%H:%M:%S");
  DTFormat format;
  // Marker values, different from what the C locale yields, let the comparison of the whole record
  // show a write to any of these fields.
  format.mDateSeparator = u'#';
  format.mTimeSeparator = u'#';
  format.mDateFormat = 7;
  format.mFourthField = 8;
  format.mCenturyBound = 9;
  format.mCenturyAboveBound = 10;
  format.mCenturyBelowBound = 11;
  format.mLastField = 12;
  DTFormat expected = format;
  expected.mDateSeparator = u'/';
  expected.mTimeSeparator = u':';
  GetCurrentDateTimeFormat(&format);
  EXPECT_EQ(format, expected);
  GetCurrentDateTimeFormat(nullptr);  // nothing to write into
}

TEST(DTFormatCurrent, ASecondLocaleGivesItsOwnSeparators) {
  TimeLocale locale;
  const char* kNames[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "ru_RU.UTF-8", "fi_FI.UTF-8",
                          "nl_NL.UTF-8"};
  const char* used = nullptr;
  for (const char* name : kNames) {
    if (locale.Use(name)) {
      used = name;
      break;
    }
  }
  // GTEST_SKIP returns from the test, so used is not null below.
  if (used == nullptr) GTEST_SKIP() << "none of de_DE, ru_RU, fi_FI, nl_NL is installed";
  SCOPED_TRACE(used);
  const char16_t date = SeparatorOfFormat(os::LocaleDateFormat().c_str());
  const char16_t time = SeparatorOfFormat(os::LocaleTimeFormat().c_str());
  ASSERT_NE(date, 0);
  EXPECT_NE(date, u'/');  // each of these writes its dates with '.', '-' or '/'-less forms
  DTFormat format;
  GetCurrentDateTimeFormat(&format);
  EXPECT_EQ(format.mDateSeparator, date);
  // A time pattern without a separator, where SeparatorOfFormat gives 0, must still leave ':' in
  // the record.
  EXPECT_EQ(format.mTimeSeparator, time != 0 ? time : u':');
  EXPECT_EQ(format.mDateFormat, DTFormat().mDateFormat);
  EXPECT_EQ(format.mCenturyBound, DTFormat().mCenturyBound);
}

}  // namespace
}  // namespace zel
