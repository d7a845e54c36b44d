// The text converters: the strict UTF-8 codec against hand-written byte strings, the
// single-byte converter, and which converter each encoding name gets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/strings/String.h"
#include "runtime/text/Converters.h"

namespace zel {
namespace {

// Runs text through the UTF-8 and single-byte converters in both directions, then checks which
// converter class the factory functions return. The UTF-8 cases sit in two tables, one per
// direction, whose rows pair an input and a destination size with the expected output, result and
// error. The loops over them preset the error to a sentinel and fill the destination with a
// pattern, so that a missing error store or a write past the end becomes visible. The single-byte
// converter is driven by direct calls, because its result and error follow different rules.
constexpr uint32_t kAll = 0xFFFFFFFF;
// Differs from the errors 0, 1 and 15 expected below, so a test can tell a stored 0 from an
// out-value that was left alone.
constexpr uint32_t kUntouched = 0xEEEE;

struct EncodeCase {
  const char* name;
  std::u16string text;
  // Counts bytes with the terminator: three euro signs take 9 bytes, so 10 succeeds and 9 does
  // not.
  uint32_t dstSize;
  std::vector<uint8_t> bytes;  // before the terminator
  // Not the number of bytes stored when the destination is too small: the row with size 9 stores 6
  // bytes and a terminator, yet expects 27.
  uint32_t result;
  // 0 is success, 1 an unpaired surrogate, 15 a destination without room for the text and its
  // terminator.
  uint32_t error;
};

const EncodeCase kEncodes[] = {
    {"ascii", u"A", 8, {0x41}, 1, 0},
    {"e acute", u"\u00E9", 8, {0xC3, 0xA9}, 2, 0},
    {"two-byte top", u"\u07FF", 8, {0xDF, 0xBF}, 2, 0},
    {"three-byte bottom", u"\u0800", 8, {0xE0, 0xA0, 0x80}, 3, 0},
    {"three-byte top", u"\uFFFF", 8, {0xEF, 0xBF, 0xBF}, 3, 0},
    {"surrogate pair", u"\xD83D\xDE00", 8, {0xF0, 0x9F, 0x98, 0x80}, 4, 0},
    {"last code point", u"\xDBFF\xDFFF", 8, {0xF4, 0x8F, 0xBF, 0xBF}, 4, 0},
    {"lone low surrogate", u"a\xDC00", 8, {}, 0, 1},
    {"high surrogate at the end", u"a\xD800", 8, {}, 0, 1},
    {"high surrogate then a letter", u"\xD800z", 8, {}, 0, 1},
    {"empty", u"", 8, {}, 0, 0},
    {"no room for the terminator", u"\u20AC\u20AC\u20AC", 9, {0xE2, 0x82, 0xAC, 0xE2, 0x82, 0xAC}, 27, 15},
    {"exactly enough", u"\u20AC\u20AC\u20AC", 10, {0xE2, 0x82, 0xAC, 0xE2, 0x82, 0xAC, 0xE2, 0x82, 0xAC}, 9, 0},
    {"empty without room", u"", 0, {}, 0, 15},
};

TEST(ConverterUtf8, EncodesStrictly) {
  Converter_UTF8 converter;
  for (const EncodeCase& c : kEncodes) {
    // The four extra bytes keep an overrun inside the vector, where the pattern shows it, and make
    // dst[0] valid for the row of size 0.
    std::vector<char> dst(c.dstSize + 4, '\x55');
    uint32_t error = kUntouched;
    const uint32_t result = converter.FromUnicode(dst.data(), c.dstSize, c.text.c_str(),
                                                  static_cast<uint32_t>(c.text.size()), &error);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    // For malformed text the table says nothing about the destination's contents, so result and
    // error are all that is checked.
    if (c.error == 1) continue;
    const std::vector<uint8_t> written(dst.begin(), dst.begin() + c.bytes.size());
    EXPECT_EQ(written, c.bytes) << c.name;
    // With size 0 not even a terminator may be stored; the next check then expects dst[0] to keep
    // its pattern.
    if (c.dstSize > 0) {
      EXPECT_EQ(dst[c.bytes.size()], 0) << c.name;
    }
    EXPECT_EQ(dst[c.dstSize], '\x55') << c.name;  // nothing beyond the destination
  }
}

TEST(ConverterUtf8, NullArgumentsAndTerminatedSources) {
  Converter_UTF8 converter;
  char dst[8];
  uint32_t error = kUntouched;
  EXPECT_EQ(converter.FromUnicode(nullptr, 8, u"a", 1, &error), 0u);
  EXPECT_EQ(converter.FromUnicode(dst, 8, nullptr, 1, &error), 0u);
  // Null arguments return 0 without storing an error, which sets them apart from malformed text,
  // where the 0 comes with error 1.
  EXPECT_EQ(error, kUntouched);
  // A length of 0xFFFFFFFF reads up to the source's terminator, and the result is the real count,
  // 2.
  EXPECT_EQ(converter.FromUnicode(dst, 8, u"ab", kAll, &error), 2u);
  EXPECT_STREQ(dst, "ab");
  EXPECT_EQ(converter.FromUnicode(dst, 8, u"ab", 1, nullptr), 1u);  // no error out-value
  converter.Convert(dst, 8, "x", 1, nullptr, &error);
  EXPECT_EQ(error, 1u);
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  // Counts UTF-16 units with the terminator. A four-byte sequence becomes two units and needs 3,
  // so the row with 2 fails. Unlike the encoder, the decoder reports a short destination as error
  // 1 with result 0.
  uint32_t dstLength;
  std::u16string text;
  uint32_t error;
};

const DecodeCase kDecodes[] = {
    {"e acute", "\xC3\xA9", 8, u"\u00E9", 0},
    {"four bytes", "\xF0\x9F\x98\x80", 8, u"\xD83D\xDE00", 0},
    {"last code point", "\xF4\x8F\xBF\xBF", 8, u"\xDBFF\xDFFF", 0},
    {"three-byte bottom", "\xE0\xA0\x80", 8, u"\u0800", 0},
    {"embedded zero", std::string("a\0b", 3), 8, std::u16string(u"a\0b", 3), 0},
    {"overlong zero", "\xC0\x80", 8, u"", 1},
    {"overlong two-byte", "\xC1\xBF", 8, u"", 1},
    {"overlong three-byte", "\xE0\x80\x80", 8, u"", 1},
    {"overlong four-byte", "\xF0\x80\x80\x80", 8, u"", 1},
    {"encoded surrogate", "\xED\xA0\x80", 8, u"", 1},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 8, u"", 1},
    {"lead above F4", "\xF5\x80\x80\x80", 8, u"", 1},
    {"lone continuation", "\x80", 8, u"", 1},
    {"cut off", "a\xE2\x82", 8, u"", 1},
    {"wrong continuation", "\xC3\x41", 8, u"", 1},
    {"no room for the terminator", "ab", 2, u"", 1},
    {"no room for a pair", "\xF0\x9F\x98\x80", 2, u"", 1},
    {"exactly enough", "ab", 3, u"ab", 0},
};

TEST(ConverterUtf8, DecodesStrictly) {
  Converter_UTF8 converter;
  for (const DecodeCase& c : kDecodes) {
    std::vector<char16_t> dst(c.dstLength + 2, u'\x5555');
    uint32_t error = kUntouched;
    const uint32_t result = converter.ToUnicode(dst.data(), c.dstLength, c.bytes.data(),
                                                static_cast<uint32_t>(c.bytes.size()), &error);
    EXPECT_EQ(error, c.error) << c.name;
    // A failure gives 0 even after a good start: "a\xE2\x82" begins with a valid letter and still
    // expects 0.
    EXPECT_EQ(result, c.error == 0 ? c.text.size() : 0u) << c.name;
    // Stands before the continue so that failed decodes are held to the destination's size too.
    EXPECT_EQ(dst[c.dstLength], u'\x5555') << c.name;  // nothing beyond the destination
    if (c.error != 0) continue;
    // Built from the result's length, not up to a terminator, so that the row with an embedded
    // zero compares all three units.
    EXPECT_EQ(std::u16string(dst.data(), result), c.text) << c.name;
    EXPECT_EQ(dst[result], 0) << c.name;
  }
  char16_t dst[4];
  uint32_t error = kUntouched;
  EXPECT_EQ(converter.ToUnicode(dst, 4, "xyz", kAll, &error), 3u);
  EXPECT_EQ(converter.ToUnicode(nullptr, 4, "xyz", kAll, &error), 0u);
  EXPECT_EQ(converter.ToUnicode(dst, 4, nullptr, kAll, &error), 0u);
}

TEST(ConverterWchar, NarrowsAndWidensUnitForUnit) {
  Converter_wchar converter;
  char bytes[8];
  uint32_t error = kUntouched;
  // U+0100 does not fit a byte and becomes '?', while U+00E9 is kept as 0xE9.
  EXPECT_EQ(converter.FromUnicode(bytes, 8, u"a\u0100\u00E9", 3, &error), 3u);
  EXPECT_EQ(std::string(bytes), "a?\xE9");
  // On success this converter echoes the length argument instead of counting, and leaves the error
  // alone, where the UTF-8 converter stores 0. A caller passing 0xFFFFFFFF therefore can't use the
  // result as a length.
  EXPECT_EQ(converter.FromUnicode(bytes, 8, u"xy", kAll, &error), kAll);  // the length passed
  EXPECT_EQ(error, kUntouched);
  char16_t units[8];
  EXPECT_EQ(converter.ToUnicode(units, 8, "\xE9\xFF", kAll, &error), kAll);
  EXPECT_EQ(std::u16string(units), u"\u00E9\u00FF");  // zero extension
  EXPECT_EQ(error, kUntouched);
}

TEST(ConverterWchar, StopsAtTheDestinationSize) {
  Converter_wchar converter;
  char bytes[6] = "#####";
  uint32_t error = kUntouched;
  // Size 3 holds two characters and the terminator, so the result is now the real count, 2, with
  // error 15.
  EXPECT_EQ(converter.FromUnicode(bytes, 3, u"abcdef", kAll, &error), 2u);
  EXPECT_EQ(error, 15u);
  // The explicit length takes in the terminator and the '#' behind it, which shows that byte 3 was
  // not touched.
  EXPECT_EQ(std::string(bytes, 4), std::string("ab\0#", 4));
  char16_t units[6] = u"#####";
  error = kUntouched;
  EXPECT_EQ(converter.ToUnicode(units, 4, "abcdef", 6, &error), 3u);
  EXPECT_EQ(error, 15u);
  EXPECT_EQ(std::u16string(units, 5), std::u16string(u"abc\0#", 5));
}

TEST(Converters, FixedAnswers) {
  Converter_UTF8 utf8;
  Converter_wchar single;
  for (I_Converter* c : {static_cast<I_Converter*>(&utf8), static_cast<I_Converter*>(&single)}) {
    EXPECT_TRUE(c->get_Name().isEmpty());
    EXPECT_FALSE(c->get_Property2());
    EXPECT_EQ(c->get_Property3(), 0xFFFFFFFFu);
  }
  EXPECT_EQ(utf8.get_MaxCharSize(), 5u);
  EXPECT_EQ(single.get_MaxCharSize(), 3u);
  const std::unique_ptr<I_Locale> locale(CreateLocale("anything"));
  ASSERT_NE(locale, nullptr);
  EXPECT_EQ(locale->get_Property1() + locale->get_Property2() + locale->get_Property3() +
                locale->get_Property4() + locale->get_Property5(),
            0u);
}

TEST(Converters, EncodingNamesChooseTheConverter) {
  struct Case { const char* name; bool utf8; };
  const Case cases[] = {
      {"UTF8", true},     {"UTF8-strict", true}, {"UTF-8", true},        {"utf-8", true},
      {"utf8", true},     {"Utf-8", true},       {nullptr, false},       {"", false},
      {"UTF-16", false},  {"utf8x", false},      {"windows-1252", false}, {"UTF", false},
      // Only letters have a case: control characters do not stand for '-' or a digit.
      {"utf\r8", false}, {"utf-\x18", false},   {"\x15tf8", false},
  };
  // The whole name is compared with letter case ignored, so "UTF" and "utf8x" miss. A fold that
  // merely set bit 0x20 would turn 0x0D into '-' (0x2D) and 0x18 into '8' (0x38), which the last
  // rows rule out.
  for (const Case& c : cases) {
    const std::unique_ptr<I_Converter> converter(CreateConverter(c.name));
    ASSERT_NE(converter, nullptr);
    // The class has to be asked for, since get_Name is empty for both converters.
    EXPECT_EQ(dynamic_cast<Converter_UTF8*>(converter.get()) != nullptr, c.utf8) << (c.name ? c.name : "null");
  }
  const std::unique_ptr<I_Converter> fallback(CreateDefaultConverter());
  EXPECT_NE(dynamic_cast<Converter_wchar*>(fallback.get()), nullptr);
}

}  // namespace
}  // namespace zel
