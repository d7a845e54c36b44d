// Growth of the packet buffer by the factor 1.7.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/errors/Errors.h"
#include "runtime/packets/ONETW_Buffer.h"

namespace zel {
namespace {

// Checks the packet buffer's growth arithmetic directly through GrownCapacity, then through Append
// and Extend, where a move of the storage, an exact fit and a refused size show in capacity, size
// and contents.
TEST(BufferGrowth, CapacitiesRunByTheFactorOneSevenTruncated) {
  struct Case { uint64_t needed; uint32_t capacity; };
  // The capacity must end strictly above the need: 1739 stops at 1740, but 1740 goes on to 2958.
  // Each step drops the fraction before the next: 2958 * 1.7 = 5028.6 becomes 5028.
  const Case cases[] = {
      {1025, 1740},  {1739, 1740},  {1740, 2958},  {2958, 5028},   {5028, 8547},
      {8547, 14529}, {14529, 24699}, {24699, 41988}, {41988, 71379}, {71378, 71379},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.needed);
    EXPECT_EQ(ONETW_Buffer::GrownCapacity(1024, c.needed), c.capacity);
  }
  // Past 32 bits the capacity is held at 0xFFFFFFFF, even when the need equals it and nothing
  // larger exists.
  EXPECT_EQ(ONETW_Buffer::GrownCapacity(0xF0000000u, 0xF0000001u), 0xFFFFFFFFu);
  EXPECT_EQ(ONETW_Buffer::GrownCapacity(1024, 0xFFFFFFFFu), 0xFFFFFFFFu);
}

TEST(BufferGrowth, AThousandBytesAfterTheHeaderGrowTo1740) {
  ONETW_Buffer buffer(ONETW_Buffer::kInitialCapacity);
  const std::vector<uint8_t> header(26, 0xF2), body(1000, 0x33);
  buffer.Append(header.data(), 26);
  EXPECT_EQ(buffer.capacity(), 1024u);
  buffer.Append(body.data(), 1000);
  EXPECT_EQ(buffer.capacity(), 1740u);
  EXPECT_EQ(buffer.size(), 1026u);
  EXPECT_EQ(buffer.cursor(), buffer.data() + 1026);
  EXPECT_EQ(buffer.data()[25], 0xF2);  // what was written before survives the move
  EXPECT_EQ(buffer.data()[26], 0x33);
}

TEST(BufferGrowth, ExactFitNeedsNoGrowth) {
  ONETW_Buffer buffer(1024);
  const std::vector<uint8_t> bytes(1024, 1);
  buffer.Append(bytes.data(), 1024);
  EXPECT_EQ(buffer.capacity(), 1024u);
  buffer.Append(bytes.data(), 1);
  EXPECT_EQ(buffer.capacity(), 1740u);
}

TEST(BufferGrowth, SizeAFrameCannotStateIsRefusedAndChangesNothing) {
  ONETW_Buffer buffer(1024);
  buffer.Extend(26);
  // 26 + (0xFFFFFFFF - 25) is 0x100000000; wrapped to 32 bits it would be 0 and look like a fit.
  EXPECT_THROW(buffer.Extend(0xFFFFFFFFu - 25), xConnectionError);
  EXPECT_EQ(buffer.size(), 26u);
  EXPECT_EQ(buffer.capacity(), 1024u);
}

}  // namespace
}  // namespace zel
