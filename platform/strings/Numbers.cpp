// Number formatting and parsing for both text forms, over std::to_chars and std::from_chars
// (which never look at the process locale) and our own digit loops.
#include "platform/strings/Numbers.h"

#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

namespace zel {

namespace {

// Turns numbers into text and text into numbers, with one template per job shared by the char and
// char16_t entry points at the end. Formatting goes through a local char array and is then copied
// unit by unit into the caller's form. Parsing reads through Reader, which hides the unit width
// and the length limit. Integers are accumulated here digit by digit, while doubles are gathered
// into a char string for std::from_chars, with DecimalMagnitude consulted only when the result is
// out of range. No state outlives a call.
constexpr uint32_t kAll = 0xFFFFFFFF;

// Widens through the unsigned type of the same size, so the byte 0xE9 becomes 233 and not
// 0xFFFFFFE9 where char is signed.
template <class C>
uint32_t UnitOf(C inChar) {
  return static_cast<std::make_unsigned_t<C>>(inChar);
}

// Writes the single-byte text and its terminator into either form.
template <class C>
uint32_t Emit(const char* inBegin, const char* inEnd, C* outText) {
  uint32_t n = 0;
  for (const char* p = inBegin; p != inEnd; ++p) outText[n++] = static_cast<C>(static_cast<unsigned char>(*p));
  outText[n] = 0;
  return n;
}

template <class T, class C>
uint32_t Format(T inValue, C* outText) {
  char digits[kNumberTextSize];
  // The size less one leaves room for the terminator that Emit adds. The result code needs no test
  // because the longest texts fit: 20 characters for -9223372036854775808 and 24 for
  // -2.2250738585072014e-308.
  const auto result = std::to_chars(digits, digits + sizeof digits - 1, inValue);
  return Emit(digits, result.ptr, outText);
}

// Reads units from a text of at most inLength units that also ends at its first 0 unit.
template <class C>
class Reader {
 public:
  Reader(const C* inText, uint32_t inLength)
      : mText(inText), mLimit(inLength == kAll ? std::numeric_limits<size_t>::max() : inLength) {}
  // The limit is tested before the read, so no unit beyond it is touched. The 0 returned at the
  // end is no space, sign or digit, which is what stops the loops; callers advance only after a
  // non-zero Peek.
  uint32_t Peek() const { return mPos < mLimit ? UnitOf(mText[mPos]) : 0; }
  void Next() { ++mPos; }
  void SkipSpace() {
    for (uint32_t c = Peek(); c == ' ' || (c >= '\t' && c <= '\r'); c = Peek()) Next();
  }
  // Takes a '+' or '-'; true for '-'.
  bool TakeSign() {
    const uint32_t c = Peek();
    if (c != '+' && c != '-') return false;
    Next();
    return c == '-';
  }

 private:
  const C* mText;
  size_t mLimit;
  size_t mPos = 0;
};

// Builds the magnitude in the unsigned type, because 2147483648, the magnitude of the lowest
// int32_t, does not fit the signed one.
template <class T, class C>
T ParseInteger(const C* inText, uint32_t inLength) {
  if (inText == nullptr) return 0;
  using U = std::make_unsigned_t<T>;
  constexpr U kMax = std::numeric_limits<T>::max();
  Reader<C> in(inText, inLength);
  in.SkipSpace();
  const bool negative = in.TakeSign();
  // The largest magnitude the sign allows: one more below 0 for a signed type, none at all for
  // an unsigned one (a negative text clamps to 0).
  const U limit = std::is_signed_v<T> ? (negative ? U(kMax + U{1}) : kMax) : (negative ? U{0} : kMax);
  U value = 0;
  bool clamped = false;
  for (uint32_t c = in.Peek(); c >= '0' && c <= '9'; c = in.Peek()) {
    const U digit = c - '0';
    // Tests before multiplying, so value cannot wrap. For int32_t the limit splits into 214748364
    // and 7: "2147483648" reaches 214748364 and its last digit, 8, is over 7, so it clamps.
    if (clamped || value > limit / 10 || (value == limit / 10 && digit > limit % 10)) {
      // The flag has to stick because value stays where it was: in "21474836480" the final 0 would
      // otherwise pass the test and give 2147483640.
      clamped = true;
    } else {
      value = value * 10 + digit;
    }
    in.Next();
  }
  if (clamped) value = limit;
  // Negates in unsigned arithmetic, where 0 - 2147483648 is again 2147483648 and converts to the
  // lowest int32_t; negating the signed value would overflow.
  return negative ? static_cast<T>(U{0} - value) : static_cast<T>(value);
}

// The power of ten of a decimal text that std::from_chars found out of range: above 0 it
// overflowed, else it underflowed.
long long DecimalMagnitude(const char* inBegin, const char* inEnd) {
  // Counts integer digits from the first non-zero one, or takes one off for each zero between the
  // point and the first non-zero digit, then adds the exponent. "1e400" gives 1 + 400 = 401, and
  // "0.001e-400" gives -2 - 400 = -402.
  const char* p = inBegin;
  long long magnitude = 0;
  bool seenDigit = false;
  for (; p != inEnd && *p >= '0' && *p <= '9'; ++p) {
    if (*p != '0') seenDigit = true;
    if (seenDigit) ++magnitude;
  }
  if (p != inEnd && *p == '.') {
    for (++p; p != inEnd && *p >= '0' && *p <= '9'; ++p) {
      if (seenDigit) continue;
      if (*p != '0') {
        seenDigit = true;
      } else {
        --magnitude;
      }
    }
  }
  if (p != inEnd && (*p == 'e' || *p == 'E')) {
    // The copy supplies the terminator that the slice lacks. A huge exponent clamps to the int32_t
    // range, so the long long sum has room for it.
    const std::string exponent(p + 1, inEnd);
    magnitude += ParseInteger<int32_t>(exponent.c_str(), kAll);
  }
  return magnitude;
}

template <class C>
double ParseDouble(const C* inText, uint32_t inLength) {
  if (inText == nullptr) return 0.0;
  Reader<C> in(inText, inLength);
  in.SkipSpace();
  // std::from_chars accepts a leading '-' but not '+', so the plus is taken off here.
  if (in.Peek() == '+') {
    in.Next();
    if (in.Peek() == '-') return 0.0;  // one sign only
  }
  // The characters a number can be made of; std::from_chars decides how many of them count.
  std::string number;
  // Stopping at 0x80 keeps the narrowing to char lossless. Letters are let in for exponents, "inf"
  // and "nan"; for "12abc" all five characters are collected and std::from_chars uses two.
  for (uint32_t c = in.Peek(); c != 0 && c < 0x80; c = in.Peek()) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (!digit && !letter && c != '.' && c != '-' && c != '+' && c != '(' && c != ')' && c != '_') break;
    number.push_back(static_cast<char>(c));
    in.Next();
  }
  const char* begin = number.data();
  const char* end = begin + number.size();
  double value = 0.0;
  const auto result = std::from_chars(begin, end, value, std::chars_format::general);
  if (result.ec == std::errc()) return value;
  if (result.ec != std::errc::result_out_of_range) return 0.0;
  // Out of range leaves value untouched, so the result is chosen here: "-1e400" gives minus
  // infinity and "-1e-400" gives -0.0.
  const bool negative = *begin == '-';
  const char* digits = negative ? begin + 1 : begin;
  const double magnitude =
      DecimalMagnitude(digits, result.ptr) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace

uint32_t oa_ltoa(int32_t inValue, char* outText) { return Format(inValue, outText); }
uint32_t oa_ultoa(uint32_t inValue, char* outText) { return Format(inValue, outText); }
uint32_t oa_lltoa(int64_t inValue, char* outText) { return Format(inValue, outText); }
uint32_t oa_ulltoa(uint64_t inValue, char* outText) { return Format(inValue, outText); }
uint32_t oa_ftoa(double inValue, char* outText) { return Format(inValue, outText); }

uint32_t u_ltou(int32_t inValue, char16_t* outText) { return Format(inValue, outText); }
uint32_t u_ultous(uint32_t inValue, char16_t* outText) { return Format(inValue, outText); }
uint32_t u_lltou(int64_t inValue, char16_t* outText) { return Format(inValue, outText); }
uint32_t u_ulltous(uint64_t inValue, char16_t* outText) { return Format(inValue, outText); }
uint32_t u_ftos(double inValue, char16_t* outText) { return Format(inValue, outText); }

uint32_t oa_hextoa(uint64_t inValue, char* outText) {
  char digits[kNumberTextSize] = {'0', 'x'};
  // Writes after the "0x" already in place; 64 bits need at most 16 digits, 18 characters in all.
  // std::to_chars produces lowercase, so 255 is "0xff" until the loop raises it to "0xFF", and the
  // count returned is 4.
  const auto result = std::to_chars(digits + 2, digits + sizeof digits - 1, inValue, 16);
  for (char* p = digits + 2; p != result.ptr; ++p) {
    if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
  }
  return Emit(digits, result.ptr, outText);
}

int32_t oa_atol(const char* inText, uint32_t inLength) { return ParseInteger<int32_t>(inText, inLength); }
uint32_t oa_atoul(const char* inText, uint32_t inLength) { return ParseInteger<uint32_t>(inText, inLength); }
int64_t oa_atoll(const char* inText, uint32_t inLength) { return ParseInteger<int64_t>(inText, inLength); }
uint64_t oa_atoull(const char* inText, uint32_t inLength) { return ParseInteger<uint64_t>(inText, inLength); }
double oa_atof(const char* inText, uint32_t inLength) { return ParseDouble(inText, inLength); }

// Only the ASCII digits count in UTF-16 text as well; a digit from another script ends the number.
int32_t u_utol(const char16_t* inText, uint32_t inLength) { return ParseInteger<int32_t>(inText, inLength); }
uint32_t u_ustoul(const char16_t* inText, uint32_t inLength) { return ParseInteger<uint32_t>(inText, inLength); }
int64_t u_utoll(const char16_t* inText, uint32_t inLength) { return ParseInteger<int64_t>(inText, inLength); }
uint64_t u_ustoull(const char16_t* inText, uint32_t inLength) { return ParseInteger<uint64_t>(inText, inLength); }
double u_utof(const char16_t* inText, uint32_t inLength) { return ParseDouble(inText, inLength); }

}  // namespace zel
