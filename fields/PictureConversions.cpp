// A picture field's bytes converted to and from packed bitmaps by the platform's picture
// services (PICT, JPEG and TIFF files), and the bitmap's memory block stored as it is.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fields/TextPolicies.h"
#include "platform/pictures/Pictures.h"

namespace zel {

namespace {

// Undoes one GlobalLock however the scope ends.
class BlockLock {
 public:
  explicit BlockLock(MemoryBlock* inBlock) noexcept : mBlock(inBlock), mBytes(GlobalLock(inBlock)) {}
  ~BlockLock() { GlobalUnlock(mBlock); }
  BlockLock(const BlockLock&) = delete;
  BlockLock& operator=(const BlockLock&) = delete;
  void* Bytes() const noexcept { return mBytes; }

 private:
  MemoryBlock* mBlock;
  void* mBytes;
};

}  // namespace

DIBHandle OC_Picture_BufferedPolicy::GetDIB() {
  const BinaryRecord* element = CurrentElement();
  if (element == nullptr || element->mLength == 0 || element->mBytes == nullptr) return nullptr;
  return ConvertAny2DIB(element->mBytes, element->mLength);
}

bool OC_Picture_BufferedPolicy::PutDIB(DIBHandle inDIB, uint32_t inFormat, uint16_t inQuality) {
  if (mLocalOnly || !inDIB) return false;
  if (inFormat == kPictureFormat_Raw) {
    // A failure to store passes to the caller, with the block unlocked.
    BlockLock lock(inDIB.get());
    return StoreRawBlock(*this, lock.Bytes(), GlobalSize(inDIB.get()));
  }
  std::vector<uint8_t> bytes;
  uint32_t length = 0;
  bool converted = false;
  switch (inFormat) {
    case kPictureFormat_PICT: converted = ConvertDIB2PICT(inDIB.get(), bytes, length); break;
    case kPictureFormat_JPEG: converted = ConvertDIB2JPEG(inDIB.get(), inQuality, bytes, length); break;
    case kPictureFormat_TIFF: converted = ConvertDIB2TIFF(inDIB.get(), inQuality, bytes, length); break;
    default: return false;
  }
  if (!converted) return false;
  length = static_cast<uint32_t>(std::min<size_t>(length, bytes.size()));
  try {
    WriteData(bytes.data(), length);
  } catch (...) {
    return false;  // a failure to store is answered, not raised
  }
  return true;
}

}  // namespace zel
