// A picture field's stored bytes handed out and taken in as they are: format 20 (JPEG
// files) and the raw memory blocks of format 10.
#include <cstdint>

#include "fields/TextPolicies.h"

namespace zel {

bool OC_Picture_BufferedPolicy::GetData(int32_t inFormat, uint32_t /*inUnused*/,
                                        const uint8_t** outBytes, uint32_t* outLength) {
  if (inFormat != static_cast<int32_t>(kPictureFormat_JPEG)) return false;
  const BinaryRecord* element = CurrentElement();
  if (element == nullptr || element->mLength == 0) return true;
  if (outBytes != nullptr) *outBytes = element->mBytes;
  if (outLength != nullptr) *outLength = element->mLength;
  return true;
}

// The first of the three further arguments carries the length: what GetData hands out (the
// bytes and their length) goes back in unchanged.
bool OC_Picture_BufferedPolicy::PutData(const void* inData, uint32_t inLength,
                                        uint32_t /*inUnused1*/, uint32_t /*inUnused2*/,
                                        int32_t inFormat) {
  if (mLocalOnly || inData == nullptr || inFormat != static_cast<int32_t>(kPictureFormat_JPEG)) {
    return false;
  }
  try {
    WriteData(inData, inLength);
  } catch (...) {
    return false;  // the operation answers a failure to store, it does not raise it
  }
  return true;
}

bool StoreRawBlock(I_FldBlob& ioBlob, const void* inBytes, size_t inSize) {
  if (inBytes == nullptr || inSize == 0) return false;
  if (uint64_t{inSize} > 0xFFFFFFFF) return false;  // a row's length is 32 bits
  ioBlob.WriteData(inBytes, static_cast<uint32_t>(inSize));
  return true;
}

}  // namespace zel
