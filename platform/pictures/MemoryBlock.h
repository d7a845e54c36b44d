// zel::MemoryBlock: a counted block of bytes, this platform's form of the global memory handle
// that pictures are handed over in. A device-independent bitmap travels in one: the packed form,
// a 40-byte header, no file header, then the bottom-up rows, each padded to 4 bytes.
//
// GlobalLock, GlobalSize and GlobalUnlock keep the reference platform's calls: lock gives the
// bytes (null for a null or empty block), size their count, unlock undoes one lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/containers/Counted.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"

namespace zel {

class MemoryBlock : public Counted<MemoryBlock> {
 public:
  // A zero-filled block of inSize bytes; null when that much memory is not to be had.
  static smart_ptr<MemoryBlock> Make(size_t inSize);
  // A block holding a copy of the given bytes.
  static smart_ptr<MemoryBlock> Copy(const void* inBytes, size_t inSize);

  uint8_t* Bytes() noexcept { return mBytes.get(); }
  const uint8_t* Bytes() const noexcept { return mBytes.get(); }
  size_t Size() const noexcept { return mSize; }
  uint32_t LockCount() const noexcept { return mLocks; }

 private:
  friend class Counted<MemoryBlock>;
  friend void* GlobalLock(MemoryBlock*) noexcept;
  friend bool GlobalUnlock(MemoryBlock*) noexcept;
  MemoryBlock(std::unique_ptr<uint8_t[]> inBytes, size_t inSize) noexcept
      : mBytes(std::move(inBytes)), mSize(inSize) {}
  ~MemoryBlock() = default;

  std::unique_ptr<uint8_t[]> mBytes;
  size_t mSize;
  uint32_t mLocks = 0;
};

// The handle a picture is passed by.
using DIBHandle = smart_ptr<MemoryBlock>;

OSTRANA_EXPORT void* GlobalLock(MemoryBlock* inBlock) noexcept;
OSTRANA_EXPORT size_t GlobalSize(const MemoryBlock* inBlock) noexcept;
// False when the block was not locked.
OSTRANA_EXPORT bool GlobalUnlock(MemoryBlock* inBlock) noexcept;

}  // namespace zel
