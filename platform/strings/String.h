// zel::String: the shared string of the whole system, single-byte or UTF-16 (char16_t) text
// kept in an I_String object that the installed string factory makes.
//
// An empty String may hold no object at all; the first change makes one. Copies are deep
// (I_String::clone). Single-byte text is Latin-1: widening is zero extension.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Export.h"

namespace zel {

class I_String;
class I_StringFactory;

class OSTRANA_EXPORT String {
 public:
  static constexpr uint32_t kAll = 0xFFFFFFFF;  // a length meaning "up to the terminator"

  // The factory hook that InitBackpointers fills. While it is null, strings come from the
  // fallback, which the client library installs when it is loaded.
  static I_StringFactory* sFactory;
  static I_StringFactory* (*sFallbackFactory)();
  static I_StringFactory* Factory();
  // Starts of the library that use the installed factory; the last stop, bringing it to 0,
  // clears sFactory.
  static int sFactoryConsumersCount;
  // The one empty String that operations answered on the client return by reference.
  static const String sEmpty;

  String() noexcept = default;
  String(const char* inText, uint32_t inLength = kAll);      // single-byte copy
  String(const char16_t* inText, uint32_t inLength = kAll);  // UTF-16 copy
  // Converts the text from the named encoding to UTF-16 (zel::StToUTF16).
  String(const char* inText, uint32_t inLength, const char* inEncoding);
  String(const String& inOther);
  String(String&& inOther) noexcept;
  String& operator=(const String& inOther);
  String& operator=(String&& inOther) noexcept;
  ~String();

  // Takes over one reference to an implementation object.
  static String Adopt(I_String* inImpl) noexcept;
  static String FromUtf8(std::string_view inText);
  static String FromU16(std::u16string_view inText);

  // The implementation object, or null for an empty String that never held one.
  I_String* impl() const noexcept { return mImpl; }

  uint32_t length() const noexcept;
  bool isEmpty() const noexcept;
  bool isSingleByte() const noexcept;

  // The text in either form, always terminated; an empty String gives "" / u"".
  // The converted form is a copy that the string keeps until its next change.
  const char16_t* c_str() const;
  const char* c_strA() const;
  std::u16string toU16() const;
  std::string toUtf8() const;

  // Whole-text comparisons: negative, 0 or positive.
  int compare(const String& inOther) const;
  int caseCompare(const String& inOther) const;
  bool operator==(const String& inOther) const { return compare(inOther) == 0; }

  String& append(const String& inOther);
  String& append(const char* inText, uint32_t inLength = kAll);
  String& append(const char16_t* inText, uint32_t inLength = kAll);
  String& append(char16_t inChar);
  String& operator+=(const String& inOther) { return append(inOther); }
  String& operator+=(const char* inText) { return append(inText); }
  String& operator+=(const char16_t* inText) { return append(inText); }
  String& operator+=(char16_t inChar) { return append(inChar); }

  String left(int32_t inCount) const;
  String right(int32_t inCount) const;
  String& insert(int32_t inPosition, const String& inOther);
  String& remove(int32_t inPosition, int32_t inCount);
  void clear();

  // Searches; -1 when not found. Positions count characters from 0.
  int32_t find(char16_t inChar, int32_t inStart = 0) const;
  int32_t find(const String& inText, int32_t inStart = 0) const;
  int32_t reverseFind(char16_t inChar) const;
  int32_t reverseFind(const String& inText) const;

  // The character at a position: 0 outside the text; a single-byte character sign-extended.
  uint32_t charAt(int32_t inIndex) const;

  int32_t parseInt() const;
  uint32_t parseUInt() const;
  int64_t parseLLong() const;
  uint64_t parseULLong() const;
  double parseDouble() const;

  String& setULong(uint32_t inValue);
  String& setHex(uint32_t inValue);
  String& setHex(uint64_t inValue);
  String& addLong(int32_t inValue);
  String& addULong(uint32_t inValue);
  String& addLLong(int64_t inValue);
  String& addULLong(uint64_t inValue);
  String& addDouble(double inValue);
  String& addXmlEncoding();

  // Buffer access for filling a string in place (UTF-16 and single-byte forms).
  char16_t* getBuffer(int32_t inSize);
  char16_t* releaseBuffer(int32_t inLength = -1);
  char* getBufferA(int32_t inSize);
  uint32_t releaseBufferA(int32_t inLength = -1);

 private:
  I_String& Mutable();  // makes the object of an empty String

  I_String* mImpl = nullptr;
};

}  // namespace zel
