// The text kinds' rows: each row keeps its own copy of the text, in the form the value holds
// it, with its length.
#include "fields/TextPolicies.h"

#include <algorithm>

namespace zel {

namespace {

// A new block of the units and a terminating zero.
template <class C>
C* CopyOfUnits(const C* inUnits, uint32_t inCount) {
  auto* copy = new C[size_t{inCount} + 1];
  std::copy_n(inUnits, inCount, copy);
  copy[inCount] = 0;
  return copy;
}

}  // namespace

void OC_String_BufferedPolicy::AfterValue() {
  const smart_ptr<I_Connection>& connection = FieldPart().Connection();
  if (connection && connection->get_IsSingleByte()) mValue->put_IsSingleByte(true);
}

void OC_String_BufferedPolicy::LoadElement(I_Value& ioValue, const StringValue& inElement) {
  if (inElement.mSingleByte != 0) {
    const auto* text = static_cast<const char*>(inElement.mText);
    ioValue.put_String(text, text != nullptr ? text + inElement.mLength : nullptr);
  } else {
    const auto* text = static_cast<const char16_t*>(inElement.mText);
    ioValue.put_String(text, text != nullptr ? text + inElement.mLength : nullptr);
  }
}

// The block is sized from the text in the form it is copied in: bytes of the single-byte
// text, or UTF-16 units, never from the character count of the other form. The old copy is
// freed and the element emptied before the new copy is allocated.
void OC_String_BufferedPolicy::StoreElement(const I_Value& inValue, StringValue& ioElement) {
  rows::FreePayload(ioElement);
  const String text = inValue.get_String(-1);
  const uint32_t units = text.length();
  if (inValue.get_IsSingleByte()) {
    ioElement = StringValue{1, units, CopyOfUnits(text.c_strA(), units)};
  } else {
    ioElement = StringValue{0, units, CopyOfUnits(text.c_str(), units)};
  }
}

}  // namespace zel

namespace zel {

void OC_String_BufferedPolicy::put_Flag4(bool inValue) {
  if (mLocalOnly) return;
  OC_Gen_FldString::put_Flag4(inValue);
  mCachedStringFlag = OC_Gen_FldString::get_Flag4();
}

bool OC_String_BufferedPolicy::get_Flag6() {
  if (!mLocalOnly) return OC_Gen_FldString::get_Flag6();
  const StringValue* element = CurrentElement();
  return element != nullptr && element->mSingleByte != 0;
}

}  // namespace zel
