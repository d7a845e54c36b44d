// The code-page rule of the default encoding name, and the processor count.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "platform/os/Locale.h"
#include "platform/os/Processors.h"

namespace zel::os {
namespace {

// Checks which codeset names yield a Windows code page number, then the process-wide values: the
// default page, the numeric locale and the processor count.
struct CodesetCase {
  const char* codeset;
  const char* page;
};

// Case does not matter, and the whole number must fit: CP1259 is just past 1258, and CP12510 must
// not pass as 1251 or 1250 with a tail.
const CodesetCase kCodesets[] = {
    {"CP1251", "1251"},       {"cp1250", "1250"},     {"WINDOWS-1258", "1258"},
    {"windows-1253", "1253"}, {"CP874", "874"},       {"UTF-8", "1252"},
    {"ANSI_X3.4-1968", "1252"}, {"ISO-8859-1", "1252"}, {"CP1259", "1252"},
    {"CP12510", "1252"},      {"CP", "1252"},         {"", "1252"},
    {nullptr, "1252"},
};

TEST(CodePage, SingleByteWindowsSetsGiveTheirNumberEverythingElse1252) {
  for (const CodesetCase& c : kCodesets) {
    SCOPED_TRACE(c.codeset ? c.codeset : "(null)");
    EXPECT_STREQ(AnsiCodePageOf(c.codeset), c.page);
  }
}

TEST(CodePage, TheEnvironmentsPageIsWorkedOutOnceAndIsAKnownPage) {
  const char* first = AnsiCodePage();
  // Compares the two addresses, not the characters.
  EXPECT_EQ(first, AnsiCodePage());  // the same text, not recomputed
  EXPECT_STREQ(AnsiCodePageOf((std::string("CP") + first).c_str()), first);
}

TEST(NumericLocale, SetsTheNumericCategoryToC) {
  SetNumericLocaleC();
  // A null locale only asks for the current setting and changes nothing.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(Processors, AtLeastOne) { EXPECT_GE(GetProcessorCount(), 1); }

}  // namespace
}  // namespace zel::os
