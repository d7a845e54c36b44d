// zel::Value_imp: the typed accessors of text and binary kinds go through the value's text.
#include "platform/values/ValueBase.h"

#include "platform/values/NumberConvert.h"
#include "platform/values/ValueTypes.h"

namespace zel {

// Gives every typed accessor a default that works on the value's text, so a derived kind only has
// to supply get_String and put_String(const String&). A getter parses the text from get_String(-1)
// anew at each call; a setter formats its number with Decimal and hands the text to put_String.
// The narrower integer getters and get_Float go through get_LLong, get_ULLong or get_Double, so a
// kind that overrides one of those changes the narrower ones too.
String Value_imp::Decimal(int64_t inValue) {
  String text;
  text.addLLong(inValue);
  return text;
}

String Value_imp::Decimal(uint64_t inValue) {
  String text;
  text.addULLong(inValue);
  return text;
}

String Value_imp::Decimal(double inValue) {
  String text;
  text.addDouble(inValue);
  return text;
}

String Value_imp::get_TypeString(const char* inStyle) const { return TypeCode2String(mType, inStyle); }

bool Value_imp::get_Boolean() const { return get_String(-1).parseLLong() != 0; }
// Narrowing keeps the low bits and does not clamp: the text "300" reads as 44, and "-1" as 255.
uint8_t Value_imp::get_Byte() const { return ConvertNumber<uint8_t>(get_LLong()); }
int16_t Value_imp::get_Short() const { return ConvertNumber<int16_t>(get_LLong()); }
uint16_t Value_imp::get_UShort() const { return ConvertNumber<uint16_t>(get_LLong()); }
int32_t Value_imp::get_Long() const { return ConvertNumber<int32_t>(get_LLong()); }
uint32_t Value_imp::get_ULong() const { return ConvertNumber<uint32_t>(get_ULLong()); }
int64_t Value_imp::get_LLong() const { return get_String(-1).parseLLong(); }
uint64_t Value_imp::get_ULLong() const { return get_String(-1).parseULLong(); }
float Value_imp::get_Float() const { return ConvertNumber<float>(get_Double()); }
double Value_imp::get_Double() const { return get_String(-1).parseDouble(); }

// The braces choose the int64_t overload of Decimal, since a bare bool would fit all three equally
// well. True is put as "1" and false as "0".
void Value_imp::put_Boolean(bool inValue) { put_String(Decimal(int64_t{inValue})); }
void Value_imp::put_Byte(uint8_t inValue) { put_String(Decimal(uint64_t{inValue})); }
void Value_imp::put_Short(int16_t inValue) { put_String(Decimal(int64_t{inValue})); }
void Value_imp::put_UShort(uint16_t inValue) { put_String(Decimal(uint64_t{inValue})); }
void Value_imp::put_Long(int32_t inValue) { put_String(Decimal(int64_t{inValue})); }
void Value_imp::put_ULong(uint32_t inValue) { put_String(Decimal(uint64_t{inValue})); }
void Value_imp::put_LLong(int64_t inValue) { put_String(Decimal(inValue)); }
void Value_imp::put_ULLong(uint64_t inValue) { put_String(Decimal(inValue)); }
void Value_imp::put_Float(float inValue) { put_String(Decimal(double{inValue})); }
void Value_imp::put_Double(double inValue) { put_String(Decimal(inValue)); }

// A null inBegin puts an empty String, and a null inEnd passes String::kAll as the length.
void Value_imp::put_String(const char* inBegin, const char* inEnd) {
  const uint32_t length = inEnd ? static_cast<uint32_t>(inEnd - inBegin) : String::kAll;
  put_String(inBegin ? String(inBegin, length) : String());
}

// The length counts UTF-16 units, not bytes: 8 bytes of text are 4.
void Value_imp::put_String(const char16_t* inBegin, const char16_t* inEnd) {
  const uint32_t length = inEnd ? static_cast<uint32_t>(inEnd - inBegin) : String::kAll;
  put_String(inBegin ? String(inBegin, length) : String());
}

}  // namespace zel
