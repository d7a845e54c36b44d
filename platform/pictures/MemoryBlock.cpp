// The counted memory block and the reference platform's lock, size and unlock calls on it.
#include "platform/pictures/MemoryBlock.h"

#include <cstring>
#include <new>

namespace zel {

smart_ptr<MemoryBlock> MemoryBlock::Make(size_t inSize) {
  std::unique_ptr<uint8_t[]> bytes;
  if (inSize != 0) {
    bytes.reset(new (std::nothrow) uint8_t[inSize]());
    if (!bytes) return nullptr;
  }
  MemoryBlock* block = new (std::nothrow) MemoryBlock(std::move(bytes), inSize);
  return smart_ptr<MemoryBlock>(block);
}

smart_ptr<MemoryBlock> MemoryBlock::Copy(const void* inBytes, size_t inSize) {
  smart_ptr<MemoryBlock> block = Make(inSize);
  if (block && inSize != 0) std::memcpy(block->Bytes(), inBytes, inSize);
  return block;
}

void* GlobalLock(MemoryBlock* inBlock) noexcept {
  // A lock that gives no bytes is no lock, as a failed lock of a discarded block.
  if (!inBlock || inBlock->mSize == 0) return nullptr;
  ++inBlock->mLocks;
  return inBlock->mBytes.get();
}

size_t GlobalSize(const MemoryBlock* inBlock) noexcept { return inBlock ? inBlock->Size() : 0; }

bool GlobalUnlock(MemoryBlock* inBlock) noexcept {
  if (!inBlock || inBlock->mLocks == 0) return false;
  --inBlock->mLocks;
  return true;
}

}  // namespace zel
