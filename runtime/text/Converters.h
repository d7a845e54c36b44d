// The library's text converters and locale, and the factories that InitBackpointers installs:
// zel::Converter_UTF8 (strict UTF-8) and zel::Converter_wchar (single-byte Latin-1 text).
//
// Error codes: 1 malformed text (nothing is converted, the result is 0), 15 a destination too
// small for the text and its terminator.
#pragma once

#include <cstdint>

#include "platform/strings/I_Converter.h"

namespace zel {

namespace convert {
inline constexpr uint32_t kMalformed = 1;
inline constexpr uint32_t kNoRoom = 15;
}  // namespace convert

// What both converters answer alike: the shared runtime's empty name, false, all ones.
class ConverterAnswers : public I_Converter {
 public:
  const String& get_Name() const override;
  bool get_Property2() const override { return false; }
  uint32_t get_Property3() const override { return 0xFFFFFFFF; }
};

class Converter_UTF8 final : public ConverterAnswers {
 public:
  uint32_t get_MaxCharSize() const override { return 5; }
  // Writes the UTF-8 bytes and a terminator; returns the bytes before it. Out of room the
  // conversion stops with error 15 and the result dstSize * 3 (what is written so far stays,
  // terminated).
  uint32_t FromUnicode(char* outDst, uint32_t inDstSize, const char16_t* inSrc, uint32_t inSrcLength,
                       uint32_t* outError) override;
  // Only sets the error to 1.
  uint32_t Convert(char* outDst, uint32_t inDstSize, const char* inSrc, uint32_t inSrcLength,
                   const I_Converter* inFrom, uint32_t* outError) override;
  // Decodes strictly and writes a terminator; returns the units before it.
  uint32_t ToUnicode(char16_t* outDst, uint32_t inDstLength, const char* inSrc, uint32_t inSrcLength,
                     uint32_t* outError) override;
};

// Each unit narrows to one byte ('?' above 0xFF), each byte widens to one unit, and a
// terminator follows. Both directions return the source length passed and leave the error
// alone; a destination too small for the text and its terminator takes the part that fits,
// terminated, sets error 15 and the result is the count converted. Convert does nothing.
class Converter_wchar final : public ConverterAnswers {
 public:
  uint32_t get_MaxCharSize() const override { return 3; }
  uint32_t FromUnicode(char* outDst, uint32_t inDstSize, const char16_t* inSrc, uint32_t inSrcLength,
                       uint32_t* outError) override;
  uint32_t Convert(char*, uint32_t, const char*, uint32_t, const I_Converter*, uint32_t*) override { return 0; }
  uint32_t ToUnicode(char16_t* outDst, uint32_t inDstLength, const char* inSrc, uint32_t inSrcLength,
                     uint32_t* outError) override;
};

class Locale_wchar final : public I_Locale {
 public:
  uint32_t get_Property1() const override { return 0; }
  uint32_t get_Property2() const override { return 0; }
  uint32_t get_Property3() const override { return 0; }
  uint32_t get_Property4() const override { return 0; }
  uint32_t get_Property5() const override { return 0; }
};

// The UTF-8 converter for a UTF-8 name ("UTF-8", "utf8", any name beginning with "UTF8"),
// else the single-byte one (also for null). Null when memory runs out.
I_Converter* CreateConverter(const char* inName);
I_Converter* CreateDefaultConverter();
I_Locale* CreateLocale(const char* inName);

}  // namespace zel
