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

// The text is copied from the value's own block (begin), in the form the value holds it, with
// no String made on the way. The row's block is sized from the text in that form: bytes of
// single-byte text, or UTF-16 units, never from the character count of the other form. The
// old copy is freed and the element emptied before the new copy is allocated.
void OC_String_BufferedPolicy::StoreElement(I_Value& ioValue, StringValue& ioElement) {
  rows::FreePayload(ioElement);
  const uint32_t units = ioValue.get_Length();
  const bool singleByte = ioValue.get_IsSingleByte();
  const char* block = units != 0 ? ioValue.begin() : nullptr;
  if (singleByte) {
    static const char kNone[1] = {0};
    ioElement = StringValue{1, units, CopyOfUnits(block != nullptr ? block : kNone, units)};
  } else {
    static const char16_t kNone[1] = {0};
    const auto* text = block != nullptr ? reinterpret_cast<const char16_t*>(block) : kNone;
    ioElement = StringValue{0, units, CopyOfUnits(text, units)};
  }
}

}  // namespace zel
