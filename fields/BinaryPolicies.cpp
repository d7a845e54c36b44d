// The binary kinds' rows and the Array value's parameters.
#include "fields/BinaryPolicies.h"

namespace zel {

void OC_FixedBinary_BufferedPolicy::LoadElement(I_Value& /*ioValue*/, const BinaryRecord& inElement) {
  if (mBinaryView != nullptr) mBinaryView->put_Data(inElement.mBytes, inElement.mLength);
}

// The old bytes are freed and the element emptied before the new bytes are allocated.
void OC_FixedBinary_BufferedPolicy::StoreElement(const I_Value& inValue, BinaryRecord& ioElement) {
  rows::FreePayload(ioElement);
  const uint32_t length = inValue.get_Length();
  if (length == 0 || mBinaryView == nullptr) return;
  auto* bytes = new uint8_t[length];
  ioElement = BinaryRecord{mBinaryView->get_Data(bytes, length), bytes};
}

void OC_Array_BufferedPolicy::AfterValue() {
  mArrayView = QueryAs<I_ValueArray>(mValue.get());
  if (mArrayView != nullptr) {
    if (mArrayFirst != 0) mArrayView->put_Property4(mArrayFirst);
    mArrayView->put_Property6(mArraySecond);
  }
  MarkSingleByte();
  OC_VarBinary_BufferedPolicy::AfterValue();
}

}  // namespace zel
