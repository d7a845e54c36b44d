// Numbers, hexadecimal and XML escaping in the library's strings, in both forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/SmartPtr.h"
#include "platform/strings/I_String.h"
#include "runtime/text/StringFactory.h"

namespace zel {
namespace {

// Checks how strings write numbers and hexadecimal, parse them back and escape text for XML, with
// the same inputs in the single-byte and the UTF-16 form. The two helper constructors pick the
// form, and Bytes brings the contents of either form to plain bytes, so one expected text can
// serve both. Several tests also look at the form and the capacity afterwards, because these
// operations must not switch the form.
constexpr uint32_t kAll = 0xFFFFFFFF;
using Str = smart_ptr<I_String>;

Str A(const char* inText) { return Str(GetStringFactory()->CreateString(inText, kAll)); }
// Giving an encoding name makes the factory produce UTF-16; without one, as in A, the text stays
// single-byte.
Str U(const char* inText) { return Str(GetStringFactory()->CreateString(inText, kAll, "latin1")); }

// For a UTF-16 string getBufferA returns a narrowed copy. One unit gives one byte, so length()
// fits both forms.
std::string Bytes(I_String& inString) { return std::string(inString.getBufferA(), inString.length()); }

TEST(OcStringFormat, NumbersReplaceOrAppendInTheCurrentForm) {
  for (const Str& s : {A("old"), U("old")}) {
    const bool single = s->isSingleByte();
    EXPECT_EQ(s->setULong(4294967295u), 10u);
    EXPECT_EQ(Bytes(*s), "4294967295");
    // Replacing the text sizes the buffer to it: 10 digits, capacity 10.
    EXPECT_EQ(s->capacity(), 10u);
    EXPECT_EQ(s->isSingleByte(), single);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
    // literal would not have type int.
    s->addLong(-2147483647 - 1);
    s->addULong(7);
    s->addLLong(INT64_MIN);
    s->addULLong(UINT64_MAX);
    s->addDouble(0.1);
    s->addDouble(-1e20);
    EXPECT_EQ(Bytes(*s), "4294967295-21474836487-922337203685477580818446744073709551615"
                         "0.1-1e+20");
    EXPECT_EQ(s->isSingleByte(), single);
  }
}

TEST(OcStringFormat, HexUsesUppercaseDigits) {
  struct Case { uint64_t value; bool wide64; const char* text; };
  const Case cases[] = {{255, false, "0xFF"}, {0, true, "0x0"}, {0xDEADBEEFCAFEull, true, "0xDEADBEEFCAFE"},
                        {0xFFFFFFFF, false, "0xFFFFFFFF"}};
  for (const Case& c : cases) {
    for (const Str& s : {A("x"), U("x")}) {
      // The cast selects the 32-bit overload; both drop leading zeros but keep one digit for 0,
      // giving "0x0".
      const uint32_t length = c.wide64 ? s->setHex(c.value) : s->setHex(static_cast<uint32_t>(c.value));
      EXPECT_EQ(Bytes(*s), c.text);
      EXPECT_EQ(length, std::string(c.text).size());
    }
  }
}

TEST(OcStringFormat, ParsesBothForms) {
  struct Case { const char* text; int32_t i; uint32_t u; int64_t ll; uint64_t ull; double d; };
  // In "-17.5e1x" the integer parsers stop at the point and give -17, the unsigned ones give 0
  // instead of wrapping, and the double takes the exponent and stops at 'x', giving -175.
  // 4294967295 is too large for parseInt, which stays at 2147483647.
  const Case cases[] = {
      {"  42", 42, 42, 42, 42, 42.0},
      {"-17.5e1x", -17, 0, -17, 0, -175.0},
      {"4294967295", 2147483647, 4294967295u, 4294967295ll, 4294967295ull, 4294967295.0},
      {"", 0, 0, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    for (const Str& s : {A(c.text), U(c.text)}) {
      EXPECT_EQ(s->parseInt(), c.i) << c.text;
      EXPECT_EQ(s->parseUInt(), c.u) << c.text;
      EXPECT_EQ(s->parseLLong(), c.ll) << c.text;
      EXPECT_EQ(s->parseULLong(), c.ull) << c.text;
      EXPECT_EQ(s->parseDouble(), c.d) << c.text;
    }
  }
  // The parse stops at the string's length, not at a terminator further on.
  const Str counted(GetStringFactory()->CreateString("12345", 2));
  EXPECT_EQ(counted->parseInt(), 12);
}

TEST(OcStringFormat, XmlEscapesByTheOneTable) {
  struct Case { const char* text; const char* single; const char* wide; };
  // The forms differ in the last row: the single-byte form escapes 0xA0 and 0xE9 as well, while
  // the UTF-16 form escapes 0x7F and 0x9F and keeps the other two. The apostrophe is left alone in
  // both.
  const Case cases[] = {
      {"a<b", "a&lt;b", "a&lt;b"},
      {"\"x\" & 'y' > z", "&quot;x&quot; &amp; 'y' &gt; z", "&quot;x&quot; &amp; 'y' &gt; z"},
      {"tab\there\x1F", "tab&#x09;here&#x1F;", "tab&#x09;here&#x1F;"},
      {"\x7F\x9F\xA0\xE9", "&#x7F;&#x9F;&#xA0;&#xE9;", "&#x7F;&#x9F;\xA0\xE9"},
  };
  for (const Case& c : cases) {
    const Str single = A(c.text);
    single->addXmlEncoding();
    EXPECT_EQ(Bytes(*single), c.single);
    EXPECT_EQ(single->capacity(), single->length());
    const Str wide = U(c.text);
    wide->addXmlEncoding();
    EXPECT_EQ(Bytes(*wide), c.wide);
    EXPECT_FALSE(wide->isSingleByte());
  }
}

TEST(OcStringFormat, XmlLeavesPlainTextAlone) {
  const Str plain(GetStringFactory()->CreateString(20, 'a', 5));
  const char* before = plain->getBufferA();
  plain->addXmlEncoding();
  // The same pointer and the capacity of 20 show that text with nothing to escape is not rebuilt;
  // a rebuild would trim the capacity to 5.
  EXPECT_EQ(plain->getBufferA(), before);
  EXPECT_EQ(plain->capacity(), 20u);
  const Str wide(GetStringFactory()->CreateString(u"\u4E2D\u6587 ok", kAll));
  wide->addXmlEncoding();
  EXPECT_EQ(std::u16string(wide->getBuffer()), u"\u4E2D\u6587 ok");
  const Str empty = A("");
  empty->addXmlEncoding();
  EXPECT_TRUE(empty->isEmpty());
}

}  // namespace
}  // namespace zel
