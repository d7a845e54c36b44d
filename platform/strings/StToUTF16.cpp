// StToUTF16 over the converter hooks of the routine table.
#include "platform/strings/StToUTF16.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/strings/I_Converter.h"
#include "platform/strings/Routines.h"

namespace zel {

namespace {

// inExpected is lowercase; only the ASCII capitals fold onto it.
bool EqualsIgnoringAsciiCase(const char* inName, std::string_view inExpected) {
  size_t i = 0;
  for (; i < inExpected.size(); ++i) {
    // The test for 0 ends the loop at the terminator, so a short name such as "utf" is never read
    // past its end.
    const char c = inName[i] >= 'A' && inName[i] <= 'Z' ? static_cast<char>(inName[i] + 0x20) : inName[i];
    if (c == 0 || c != inExpected[i]) return false;
  }
  return inName[i] == 0;
}

}  // namespace

bool IsUtf8EncodingName(const char* inName) noexcept {
  if (inName == nullptr) return false;
  // The first test is a case-sensitive prefix match and the others compare whole names: "UTF8-x"
  // is accepted, "utf8-x" is not.
  return std::strncmp(inName, "UTF8", 4) == 0 || EqualsIgnoringAsciiCase(inName, "utf-8") ||
         EqualsIgnoringAsciiCase(inName, "utf8");
}

// Uses the caller's converter if there is one, else creates one for the named encoding, or the
// default one when no name is given.
String StToUTF16(const char* inText, uint32_t inLength, const char* inEncoding, I_Converter* inConverter) {
  if (inText == nullptr) return String();
  const size_t length = inLength == String::kAll ? std::strlen(inText) : inLength;
  const std::string_view bytes(inText, length);
  const bool named = inEncoding != nullptr && *inEncoding != 0;

  // Holds only a converter created here; one passed in stays the caller's and is not deleted.
  std::unique_ptr<I_Converter> owned;
  I_Converter* converter = inConverter;
  if (converter == nullptr) {
    if (named && internal::pCreateConverter_a != nullptr) {
      owned.reset(internal::pCreateConverter_a(inEncoding));
    } else if (!named && internal::pCreateConverter_void != nullptr) {
      owned.reset(internal::pCreateConverter_void());
    }
    converter = owned.get();
  }

  // Also reached when a factory returned null. Without a UTF-8 name each byte becomes one unit, so
  // 0xE9 gives U+00E9.
  if (converter == nullptr) {
    if (IsUtf8EncodingName(inEncoding)) return String::FromUtf8(bytes);
    std::u16string wide(length, u'\0');
    for (size_t i = 0; i < length; ++i) wide[i] = static_cast<unsigned char>(bytes[i]);  // Latin-1
    return String::FromU16(wide);
  }

  // No encoding makes more UTF-16 units than bytes.
  std::u16string wide(length + 1, u'\0');
  uint32_t error = 0;
  const uint32_t units = converter->ToUnicode(wide.data(), static_cast<uint32_t>(length + 1), inText,
                                              static_cast<uint32_t>(length), &error);
  // The extra unit was for the terminator, so a count above length cannot be valid text. In that
  // case, or on an error, the original bytes are decoded as UTF-8.
  if (error != 0 || units > length) return String::FromUtf8(bytes);
  wide.resize(units);
  return String::FromU16(wide);
}

}  // namespace zel
