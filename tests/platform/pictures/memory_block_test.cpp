// The counted memory block and the lock, size and unlock calls pictures are handed over with.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/pictures/MemoryBlock.h"

namespace zel {
namespace {

// Checks the counted block by itself and through the Global calls, which take a plain pointer to
// it. Locks are counted, and each unlock must pair with an earlier lock.
TEST(MemoryBlock, MakeGivesZeroFilledBytesOfTheSizeAsked) {
  DIBHandle block = MemoryBlock::Make(100);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Size(), 100u);
  for (size_t i = 0; i < 100; ++i) ASSERT_EQ(block->Bytes()[i], 0) << i;
}

TEST(MemoryBlock, CopyHoldsItsOwnCopy) {
  uint8_t bytes[] = {1, 2, 3, 4, 5};
  DIBHandle block = MemoryBlock::Copy(bytes, sizeof bytes);
  // Changing the source after the copy shows that the block does not refer back to it.
  bytes[0] = 9;
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Size(), 5u);
  EXPECT_EQ(std::memcmp(block->Bytes(), "\x01\x02\x03\x04\x05", 5), 0);
}

TEST(MemoryBlock, LockGivesTheBytesAndUnlockUndoesOneLock) {
  DIBHandle block = MemoryBlock::Make(8);
  EXPECT_EQ(GlobalSize(block.get()), 8u);
  EXPECT_EQ(GlobalLock(block.get()), block->Bytes());
  // A second lock gives the same address and raises the count to 2, so two unlocks succeed and the
  // third fails.
  EXPECT_EQ(GlobalLock(block.get()), block->Bytes());
  EXPECT_EQ(block->LockCount(), 2u);
  EXPECT_TRUE(GlobalUnlock(block.get()));
  EXPECT_TRUE(GlobalUnlock(block.get()));
  EXPECT_EQ(block->LockCount(), 0u);
  EXPECT_FALSE(GlobalUnlock(block.get())) << "an unlock without a lock";
}

TEST(MemoryBlock, NullAndEmptyBlocksLockToNothing) {
  EXPECT_EQ(GlobalLock(nullptr), nullptr);
  EXPECT_EQ(GlobalSize(nullptr), 0u);
  EXPECT_FALSE(GlobalUnlock(nullptr));
  // A size of 0 still makes a block, not a null handle. Locking it gives null and is not counted,
  // which leaves nothing to unlock.
  DIBHandle empty = MemoryBlock::Make(0);
  ASSERT_TRUE(empty);
  EXPECT_EQ(GlobalSize(empty.get()), 0u);
  EXPECT_EQ(GlobalLock(empty.get()), nullptr);
  EXPECT_EQ(empty->LockCount(), 0u);
  EXPECT_FALSE(GlobalUnlock(empty.get()));
}

}  // namespace
}  // namespace zel
