// The localizable slots of string, varchar and text fields: answered on the client for a
// local-only field, forwarded to the field's localizable part otherwise.
#include "fields/TextPolicies.h"

namespace zel {

namespace {

// One String for every text field of the process, made on first use (the runtime guards a
// concurrent first call), so that it never precedes the string services it needs, and kept to
// the end of the process, so that no order of static destruction matters.
const String& TextEncodingName() {
  static const String* const sName = new String(u"UTF-16");
  return *sName;
}

}  // namespace

using Part = OC_Localizable_Imp;

smart_ptr<I_Localizable> OC_String_BufferedPolicy::get_ParentLocalizable() {
  return mLocalOnly ? nullptr : Part::get_ParentLocalizable();
}

void OC_String_BufferedPolicy::put_ParentLocalizable(smart_ptr<I_Localizable> inParent, bool inFlag) {
  if (!mLocalOnly) Part::put_ParentLocalizable(std::move(inParent), inFlag);
}

const char* OC_String_BufferedPolicy::get_Property6() {
  return mLocalOnly ? nullptr : Part::get_Property6();
}

void OC_String_BufferedPolicy::put_Property6(const String& inText) {
  if (!mLocalOnly) Part::put_Property6(inText);
}

void OC_String_BufferedPolicy::put_Property6(const char* inText) {
  if (!mLocalOnly) Part::put_Property6(inText);
}

int16_t OC_String_BufferedPolicy::get_Attribute(int16_t inCode) {
  return mLocalOnly ? int16_t{-1} : Part::get_Attribute(inCode);
}

void OC_String_BufferedPolicy::put_Attribute(int16_t inCode, int16_t inValue) {
  if (!mLocalOnly) Part::put_Attribute(inCode, inValue);
}

const String& OC_String_BufferedPolicy::get_Property11() {
  return mLocalOnly ? String::sEmpty : Part::get_Property11();
}

void OC_String_BufferedPolicy::put_Property11(const String& inText) {
  if (!mLocalOnly) Part::put_Property11(inText);
}

void OC_String_BufferedPolicy::put_Property11(const char* inText) {
  if (!mLocalOnly) Part::put_Property11(inText);
}

const String& OC_String_BufferedPolicy::get_TextEncoding() { return TextEncodingName(); }

void OC_String_BufferedPolicy::put_TextEncoding(const String& inName) {
  if (!mLocalOnly) Part::put_TextEncoding(inName);
}

void OC_String_BufferedPolicy::put_TextEncoding(const char* inName) {
  if (!mLocalOnly) Part::put_TextEncoding(inName);
}

// Sent whether or not the field is local-only.
void OC_String_BufferedPolicy::Method17(int16_t inValue) { Part::Method17(inValue); }

bool OC_String_BufferedPolicy::get_Property18() { return !mLocalOnly && Part::get_Property18(); }
bool OC_String_BufferedPolicy::get_Property19() { return !mLocalOnly && Part::get_Property19(); }
bool OC_String_BufferedPolicy::get_Property20() { return !mLocalOnly && Part::get_Property20(); }
bool OC_String_BufferedPolicy::get_Property21(int16_t inValue) {
  return !mLocalOnly && Part::get_Property21(inValue);
}
bool OC_String_BufferedPolicy::get_Property22() { return !mLocalOnly && Part::get_Property22(); }
bool OC_String_BufferedPolicy::get_Property23() { return !mLocalOnly && Part::get_Property23(); }
bool OC_String_BufferedPolicy::get_Property24() { return !mLocalOnly && Part::get_Property24(); }

}  // namespace zel
