// zel::ONETW_Buffer: the byte buffer of one packet. While a request is built the cursor is the
// append position; while a reply is read it is the read position.
//
// Appending beyond the capacity grows it by the factor 1.7 (truncated, computed in double
// precision) until it is strictly larger than the size needed: 1024, 1740, 2958, 5028, ...
#pragma once

#include <cstdint>
#include <cstring>

namespace zel {

class ONETW_Buffer {
 public:
  static constexpr uint32_t kInitialCapacity = 1024;

  // An empty buffer of that capacity (the bytes are not cleared).
  explicit ONETW_Buffer(uint32_t inCapacity);
  virtual ~ONETW_Buffer();
  ONETW_Buffer(const ONETW_Buffer&) = delete;
  ONETW_Buffer& operator=(const ONETW_Buffer&) = delete;

  uint8_t* data() const { return mData; }
  uint32_t capacity() const { return mCapacity; }
  uint32_t size() const { return mSize; }
  uint8_t* cursor() const { return mCursor; }
  uint32_t offset() const { return static_cast<uint32_t>(mCursor - mData); }
  void put_Cursor(uint8_t* inCursor) { mCursor = inCursor; }
  // Overwrites every byte with 0 in a way the compiler keeps: for a frame that carried a secret.
  void Wipe() noexcept;
  // The whole capacity counts as written: for a frame that is read straight into the buffer.
  void put_Full() { mSize = mCapacity; }
  // The capacity becomes exactly inCapacity when that is more; what was written is kept, the
  // cursor stays at its offset.
  void GrowTo(uint32_t inCapacity);

  // Makes room for inCount more bytes at the cursor and returns where they go; cursor and size
  // move past them. A buffer that would pass 0xFFFFFFFF bytes raises 0x82515 and is unchanged.
  uint8_t* Extend(uint64_t inCount) {
    if (inCount <= mCapacity - offset()) {
      uint8_t* at = mCursor;
      mCursor += inCount;
      mSize += static_cast<uint32_t>(inCount);
      return at;
    }
    return ExtendBeyondCapacity(inCount);
  }

  void Append(const void* inBytes, uint32_t inCount) {
    if (inCount != 0) std::memcpy(Extend(inCount), inBytes, inCount);
  }

  // The capacity that growth from inCapacity reaches for a buffer of inNeeded bytes.
  static uint32_t GrownCapacity(uint32_t inCapacity, uint64_t inNeeded);

 private:
  uint8_t* ExtendBeyondCapacity(uint64_t inCount);
  void Reallocate(uint32_t inCapacity);

  uint8_t* mData;
  uint32_t mCapacity;
  uint32_t mSize = 0;
  uint8_t* mCursor;
};

}  // namespace zel
