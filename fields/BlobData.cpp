// The data of BLOB, picture and text fields on the client: the current row's bytes (BLOB and
// picture) or the current value's text (text), read and written through a caller's buffer.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "fields/TextPolicies.h"
#include "runtime/errors/Errors.h"

namespace zel {

uint32_t OC_Blob_BufferedPolicy::get_DataSize() {
  const BinaryRecord* element = CurrentElement();
  return element != nullptr ? element->mLength : 0;
}

void OC_Blob_BufferedPolicy::DeleteData() {
  BinaryRecord* element = CurrentElement();
  if (element == nullptr) return;
  rows::FreePayload(*element);
  put_IsChanged(true);
  if (mValue) mValue->put_IsNull(true);
}

uint32_t OC_Blob_BufferedPolicy::ReadData(void* outBuffer, uint32_t inSize) {
  const BinaryRecord* element = CurrentElement();
  if (element == nullptr) return 0;
  const uint32_t count = std::min(inSize, element->mLength);
  if (outBuffer != nullptr && count != 0) std::memcpy(outBuffer, element->mBytes, count);
  return count;
}

// The new bytes are copied before the old ones go, so a caller's buffer that is the row's
// own data stays readable.
void OC_Blob_BufferedPolicy::WriteData(const void* inBytes, uint32_t inLength) {
  BinaryRecord* element = CurrentElement();
  if (element == nullptr) throw xFeatureError(err::kFeature, "no row buffer");
  std::unique_ptr<uint8_t[]> copy;
  const bool some = inBytes != nullptr && inLength != 0;
  if (some) {
    copy.reset(new uint8_t[inLength]);
    std::memcpy(copy.get(), inBytes, inLength);
  }
  DeleteData();
  if (!some) return;
  *element = BinaryRecord{inLength, copy.release()};
  if (mValue) mValue->put_IsNull(false);
}

namespace {

uint32_t CharWidth(const I_Value& inValue) { return inValue.get_IsSingleByte() ? 1 : 2; }

}  // namespace

void OC_Text_BufferedPolicy::DeleteData() {
  smart_ptr<I_Value> value = get_Value(kAccessKeepOld);
  if (!value) return;
  value->put_String(String::sEmpty);
  value->put_IsNull(true);
}

uint32_t OC_Text_BufferedPolicy::LocalDataLength() {
  if (!mValue || mValue->get_IsNull()) return 0;
  const uint64_t bytes = uint64_t{mValue->get_Length()} * CharWidth(*mValue);
  return static_cast<uint32_t>(std::min<uint64_t>(bytes, 0xFFFFFFFF));
}

uint32_t OC_Text_BufferedPolicy::ReadData(void* outBuffer, uint32_t inSize) {
  if (!mValue || mValue->get_IsNull()) return 0;
  const uint64_t full = (uint64_t{mValue->get_Length()} + 1) * CharWidth(*mValue);
  const char* storage = mValue->begin();
  if (outBuffer == storage) return static_cast<uint32_t>(std::min<uint64_t>(full, 0xFFFFFFFF));
  const auto count = static_cast<uint32_t>(std::min<uint64_t>(full, inSize));
  if (outBuffer != nullptr && count != 0) std::memcpy(outBuffer, storage, count);
  return count;
}

void OC_Text_BufferedPolicy::WriteData(const void* inBytes, uint32_t inLength) {
  smart_ptr<I_Value> value = get_Value(kAccessKeepOld);
  if (!value) return;
  if (inBytes == nullptr) inLength = 0;
  // Bytes from the value's own storage (what ReadData counts there) are copied first: sizing
  // the storage may move it.
  std::unique_ptr<char[]> copy;
  const char* storage = value->begin();
  const std::less<const void*> before;
  if (inLength != 0 && !before(inBytes, storage) &&
      before(inBytes, storage + uint64_t{value->get_Allocated()} + 2)) {
    copy.reset(new char[inLength]);
    std::memcpy(copy.get(), inBytes, inLength);
    inBytes = copy.get();
  }
  const uint32_t allocated = value->get_Allocated();
  if (inLength > allocated || allocated - inLength > inLength) value->put_Allocated(inLength);
  uint32_t count = std::min(inLength, value->get_Allocated());
  if (!value->get_IsSingleByte()) count &= ~1u;
  if (count != 0) std::memmove(value->begin(), inBytes, count);
  value->put_ByteLength(count);
  value->put_IsNull(false);
}

}  // namespace zel
