// The shared runtime's text services that the loading library provides: converters between
// UTF-16 and an encoding, locales and collators. None of them is reference counted: whoever
// asked a factory for one owns it and deletes it through its destructor.
#pragma once

#include <cstdint>

namespace zel {

class String;

class I_Converter {
 public:
  virtual ~I_Converter() = default;                                                    // 0
  virtual const String& get_Name() const = 0;                                          // 1
  virtual bool get_Property2() const = 0;                                              // 2
  virtual uint32_t get_Property3() const = 0;                                          // 3
  // The most bytes one character takes in the encoding.
  virtual uint32_t get_MaxCharSize() const = 0;                                        // 4
  // UTF-16 to the encoding; a source length of -1 means up to the terminator.
  virtual uint32_t FromUnicode(char* outDst, uint32_t inDstSize, const char16_t* inSrc,
                               uint32_t inSrcLength, uint32_t* outError) = 0;          // 5
  // From another converter's encoding to this one's.
  virtual uint32_t Convert(char* outDst, uint32_t inDstSize, const char* inSrc, uint32_t inSrcLength,
                           const I_Converter* inFrom, uint32_t* outError) = 0;         // 6
  // The encoding to UTF-16; inDstLength counts units, the terminator included.
  virtual uint32_t ToUnicode(char16_t* outDst, uint32_t inDstLength, const char* inSrc,
                             uint32_t inSrcLength, uint32_t* outError) = 0;            // 7
};

class I_Locale {
 public:
  virtual ~I_Locale() = default;               // 0
  virtual uint32_t get_Property1() const = 0;  // 1
  virtual uint32_t get_Property2() const = 0;  // 2
  virtual uint32_t get_Property3() const = 0;  // 3
  virtual uint32_t get_Property4() const = 0;  // 4
  virtual uint32_t get_Property5() const = 0;  // 5
};

class I_Collator {
 public:
  virtual ~I_Collator() = default;  // 0
  // Negative, 0 or positive; lengths of -1 mean up to the terminator.
  virtual int compare(const char16_t* inLeft, int32_t inLeftLength, const char16_t* inRight,
                      int32_t inRightLength, uint32_t* outError) const = 0;  // 3
};

}  // namespace zel
