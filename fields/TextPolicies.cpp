// The text kinds' rows: each row keeps its own copy of the text, in the form the value holds
// it, with its length.
#include "fields/TextPolicies.h"

namespace zel {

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

// The text is copied from the value's own block (begin), in the form the value holds it, with
// no String made on the way. The row's block holds the text in that form: bytes of
// single-byte text, or UTF-16 units, never the character count of the other form.
void OC_String_BufferedPolicy::StoreElement(I_Value& ioValue, StringValue& ioElement) {
  const uint32_t units = ioValue.get_Length();
  const bool singleByte = ioValue.get_IsSingleByte();
  const char* block = units != 0 ? ioValue.begin() : nullptr;
  if (block == nullptr) {
    if (singleByte) {
      rows::StoreText(ioElement, "", 0);
    } else {
      rows::StoreText(ioElement, u"", 0);
    }
  } else if (singleByte) {
    rows::StoreText(ioElement, block, units);
  } else {
    rows::StoreText(ioElement, reinterpret_cast<const char16_t*>(block), units);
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
