// The shared runtime's number conversions: limits, clamping, what ends a number, and the
// formatted texts, for single-byte and UTF-16 text alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/strings/Numbers.h"

namespace zel {
namespace {

// Runs each number conversion in its single-byte and its UTF-16 form and expects the same result
// from both. Wide widens the test text, tables hold the parsing cases, and CheckIntegers applies
// one table to a pair of parsers. Bad or oversized input has a defined result, zero or the nearest
// limit, and is not reported as an error.
std::u16string Wide(const char* inText) {
  std::u16string out;
  // The cast keeps a byte above 0x7F from being sign-extended where char is signed: 0xE9 must
  // become 0x00E9, not 0xFFE9.
  for (const char* p = inText; *p; ++p) out.push_back(static_cast<unsigned char>(*p));
  return out;
}

// One text and the value that both parsers must give for it.
template <class T>
struct IntegerCase {
  const char* text;
  T value;
};

// Leading white space and a single sign are accepted, and parsing stops at the first character
// that is no digit, so " \t\n+12abc" is 12. A second sign ends the number before any digit, so
// "--5" is 0. Values past a limit become that limit.
const IntegerCase<int32_t> kInt32[] = {
    {"2147483647", INT32_MAX},   {"2147483648", INT32_MAX},     {"-2147483648", INT32_MIN},
    {"-2147483649", INT32_MIN},  {"99999999999999999999", INT32_MAX},
    {" \t\n+12abc", 12},         {"-0", 0},                     {"--5", 0},
    {"abc", 0},                  {"", 0},                       {"1 2", 1},
};
// A negative text clamps to 0; it does not wrap, so "-1" is not 4294967295.
const IntegerCase<uint32_t> kUInt32[] = {
    {"4294967295", UINT32_MAX},  {"4294967296", UINT32_MAX},    {"-1", 0},
    {"+7", 7},                   {"2147483648", 2147483648u},
};
// The lowest value has a magnitude one above INT64_MAX, so it must parse exactly and not be cut to
// the positive limit before the sign is applied.
const IntegerCase<int64_t> kInt64[] = {
    {"9223372036854775807", INT64_MAX},   {"9223372036854775808", INT64_MAX},
    {"-9223372036854775808", INT64_MIN},  {"-9223372036854775809", INT64_MIN},
};
const IntegerCase<uint64_t> kUInt64[] = {
    {"18446744073709551615", UINT64_MAX}, {"18446744073709551616", UINT64_MAX}, {"-3", 0},
};

// Taking the array by reference lets N be deduced, so adding a row needs no other change.
template <class T, size_t N, class ParseA, class ParseU>
void CheckIntegers(const IntegerCase<T> (&inCases)[N], ParseA inParseA, ParseU inParseU) {
  for (const auto& c : inCases) {
    // The second argument is an upper limit on the length; the terminator ends these texts long
    // before it.
    EXPECT_EQ(inParseA(c.text, 0xFFFFFFFF), c.value) << c.text;
    EXPECT_EQ(inParseU(Wide(c.text).c_str(), 0xFFFFFFFF), c.value) << c.text;
  }
}

TEST(Numbers, IntegerParsingClampsToTheType) {
  CheckIntegers(kInt32, oa_atol, u_utol);
  CheckIntegers(kUInt32, oa_atoul, u_ustoul);
  CheckIntegers(kInt64, oa_atoll, u_utoll);
  CheckIntegers(kUInt64, oa_atoull, u_ustoull);
  EXPECT_EQ(oa_atol(nullptr), 0);
  // The limit ends the number although more digits follow: three characters of "123456" give 123.
  EXPECT_EQ(oa_atol("123456", 3), 123);
}

TEST(Numbers, DoubleParsing) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { const char* text; double value; };
  // Too large gives infinity and too small gives zero, both keeping the sign. "0x10" is 0 because
  // hexadecimal is not read and parsing stops at the 'x'. The two long rows reach the same limits
  // by their count of digits, the last one in spite of its positive exponent.
  const Case cases[] = {
      {"1.5e3", 1500.0}, {" -0.25", -0.25}, {"+.5", 0.5},    {"5.", 5.0},
      {"1e400", inf},    {"-1e400", -inf},  {"1e-400", 0.0}, {"-1e-400", -0.0},
      {"0x10", 0.0},     {"abc", 0.0},      {"+-1", 0.0},    {"2.5kg", 2.5},
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000",
       inf},
      {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000001e10",
       0.0},
  };
  for (const Case& c : cases) {
    const double single = oa_atof(c.text);
    const double wide = u_utof(Wide(c.text).c_str());
    EXPECT_EQ(single, c.value) << c.text;
    // -0.0 and 0.0 compare equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(single), std::signbit(c.value)) << c.text;
    EXPECT_EQ(wide, c.value) << c.text;
  }
  // NaN is unequal even to itself and so cannot be a row of the table.
  EXPECT_TRUE(std::isnan(oa_atof("nan")));
}

TEST(Numbers, FormattedTexts) {
  struct Case { std::string made; const char* text; };
  // Runs one formatter and also checks its return value, which must be the text's length without
  // the terminator.
  auto a = [](auto inFormat, auto inValue) {
    char buffer[kNumberTextSize];
    const uint32_t n = inFormat(inValue, buffer);
    EXPECT_EQ(n, std::char_traits<char>::length(buffer));
    return std::string(buffer, n);
  };
  // The lowest integers are included because negating them overflows their own type. Doubles come
  // out in a short form that still identifies the value: 0.1 is "0.1", and 3.0 has no decimal
  // point.
  const Case cases[] = {
      {a(oa_ltoa, INT32_MIN), "-2147483648"},         {a(oa_ultoa, UINT32_MAX), "4294967295"},
      {a(oa_lltoa, INT64_MIN), "-9223372036854775808"}, {a(oa_ulltoa, UINT64_MAX), "18446744073709551615"},
      {a(oa_ftoa, 0.1), "0.1"},                        {a(oa_ftoa, 1e20), "1e+20"},
      {a(oa_ftoa, -2.2250738585072014e-308), "-2.2250738585072014e-308"},
      {a(oa_ftoa, 3.0), "3"},                          {a(oa_hextoa, uint64_t{0xABCDEF}), "0xABCDEF"},
      {a(oa_hextoa, UINT64_MAX), "0xFFFFFFFFFFFFFFFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made, c.text);
  char16_t wide[kNumberTextSize];
  EXPECT_EQ(u_ltou(-42, wide), 3u);
  EXPECT_EQ(std::u16string(wide), u"-42");
  EXPECT_EQ(u_ftos(1.25, wide), 4u);
  EXPECT_EQ(std::u16string(wide), u"1.25");
  // 18446744073709551615 has 20 digits, the most a 64-bit unsigned number can need.
  EXPECT_EQ(u_ulltous(UINT64_MAX, wide), 20u);
}

}  // namespace
}  // namespace zel
