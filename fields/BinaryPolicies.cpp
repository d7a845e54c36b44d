// The binary kinds' rows and the Array value's parameters.
#include "fields/BinaryPolicies.h"

#include "fields/TextPolicies.h"
#include "runtime/errors/Errors.h"

namespace zel {

void OC_FixedBinary_BufferedPolicy::LoadElement(I_Value& /*ioValue*/, const BinaryRecord& inElement) {
  if (mBinaryView != nullptr) mBinaryView->put_Data(inElement.mBytes, inElement.mLength);
}

// An empty value leaves no bytes in the row; others go into the row's block when they fit.
void OC_FixedBinary_BufferedPolicy::StoreElement(I_Value& ioValue, BinaryRecord& ioElement) {
  const uint32_t length = ioValue.get_Length();
  if (length == 0 || mBinaryView == nullptr) {
    rows::FreePayload(ioElement);
    return;
  }
  uint8_t* bytes = rows::RoomFor(ioElement, length);
  ioElement.mLength = mBinaryView->get_Data(bytes, length);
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

namespace zel {

bool OC_Blob_BufferedPolicy::ReadValue(I_PacketRcv* inReply, bool inAdvance) {
  const bool null = inReply->ReadBool();
  if (!null) {
    const uint32_t length = inReply->ReadU32();
    if (uint64_t{length} > inReply->get_BytesLeft()) {
      String message(u"malformed frame: a BLOB value of ");
      message.addULong(length);
      message += String(u" bytes in a reply that holds fewer");
      throw xConnectionError(err::kMalformedFrame, message, nullptr);
    }
    if (BinaryRecord* element = CurrentElement()) {
      if (length == 0) {
        rows::FreePayload(*element);
      } else {
        // The length was checked against the reply: the read cannot fall short.
        inReply->ReadBytes(rows::RoomFor(*element, length), length);
        element->mLength = length;
      }
    } else {
      inReply->ReadBytes(nullptr, length);  // no row to keep them: passed over
    }
  } else if (BinaryRecord* element = CurrentElement()) {
    // A NULL value keeps no bytes: those of the row's earlier value must not come back.
    rows::FreePayload(*element);
  }
  // The value's NULL state follows the flag, also in a local-only field.
  if (mValue) mValue->put_IsNull(null);
  put_IsNull(null, kAccessKeepOld);
  put_IsChanged(false);
  if (inAdvance) NextRow();
  return false;
}

void OC_Blob_BufferedPolicy::WriteValue(I_PacketSnd* inRequest) {
  const bool null = !mValue || mValue->get_IsNull();
  inRequest->PutBool(null);
  if (null) return;
  const BinaryRecord* element = CurrentElement();
  if (element == nullptr || element->mLength == 0 || element->mBytes == nullptr) {
    inRequest->PutU32(0);
    return;
  }
  inRequest->PutU32(element->mLength);
  inRequest->PutBytes(element->mBytes, element->mLength);
}

}  // namespace zel
