// OC_String_Custom: numbers in and out of the text, hexadecimal, and XML escaping, all through
// the shared runtime's helpers (which never depend on the process locale).
#include <new>
#include <string>

#include "platform/strings/Numbers.h"
#include "platform/strings/XmlEncoding.h"
#include "runtime/text/StringCustom.h"

namespace zel {

uint32_t OC_String_Custom::setULong(uint32_t inValue) {
  char digits[kNumberTextSize];
  ReplaceKeepingForm(digits, oa_ultoa(inValue, digits));
  return mLength;
}

uint32_t OC_String_Custom::setHex(uint32_t inValue) { return setHex(uint64_t{inValue}); }

uint32_t OC_String_Custom::setHex(uint64_t inValue) {
  char digits[kNumberTextSize];
  ReplaceKeepingForm(digits, oa_hextoa(inValue, digits));
  return mLength;
}

template <class T>
void OC_String_Custom::AppendNumber(uint32_t (*inFormat)(T, char*), T inValue) {
  char digits[kNumberTextSize];
  const uint32_t length = inFormat(inValue, digits);
  Splice(mLength, digits, length);
}

void OC_String_Custom::addLong(int32_t inValue) { AppendNumber(&oa_ltoa, inValue); }
void OC_String_Custom::addULong(uint32_t inValue) { AppendNumber(&oa_ultoa, inValue); }
void OC_String_Custom::addLLong(int64_t inValue) { AppendNumber(&oa_lltoa, inValue); }
void OC_String_Custom::addULLong(uint64_t inValue) { AppendNumber(&oa_ulltoa, inValue); }
void OC_String_Custom::addDouble(double inValue) { AppendNumber(&oa_ftoa, inValue); }

int32_t OC_String_Custom::parseInt() const {
  return mForm == kSingleByte ? oa_atol(mSingle.get(), mLength) : u_utol(mWide.get(), mLength);
}

uint32_t OC_String_Custom::parseUInt() const {
  return mForm == kSingleByte ? oa_atoul(mSingle.get(), mLength) : u_ustoul(mWide.get(), mLength);
}

int64_t OC_String_Custom::parseLLong() const {
  return mForm == kSingleByte ? oa_atoll(mSingle.get(), mLength) : u_utoll(mWide.get(), mLength);
}

uint64_t OC_String_Custom::parseULLong() const {
  return mForm == kSingleByte ? oa_atoull(mSingle.get(), mLength) : u_ustoull(mWide.get(), mLength);
}

double OC_String_Custom::parseDouble() const {
  return mForm == kSingleByte ? oa_atof(mSingle.get(), mLength) : u_utof(mWide.get(), mLength);
}

// The escaped text goes into a buffer of length + 1 + the escapes' room in the same form,
// which then replaces the old one; a text with nothing to escape is left alone.
void OC_String_Custom::addXmlEncoding() {
  if (mLength == 0) return;
  auto escape = [this](auto& inBuffer) {
    using C = std::remove_reference_t<decltype(inBuffer[0])>;
    const uint64_t room = XmlEncodingRoom(inBuffer.get(), mLength);
    if (room == 0) return;
    if (mLength + room > kMaxLength) throw std::bad_alloc();
    std::unique_ptr<C[]> escaped(new C[mLength + 1 + room]);
    const uint32_t length = AddXmlEncoding_(inBuffer.get(), mLength, escaped.get());
    inBuffer = std::move(escaped);
    mLength = length;
    mCapacity = length;
  };
  if (mForm == kSingleByte) {
    escape(mSingle);
  } else {
    escape(mWide);
  }
}

}  // namespace zel
