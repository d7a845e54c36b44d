// What a small or lying reply can make the client allocate: frame headers that state far more
// than arrives, value lists whose count outruns their elements, and value descriptors whose
// length is no room the value needs. Each case counts the allocations made while it is read.
#include <gtest/gtest.h>

#include <vector>

#include "platform/compress/ZipCompressor.h"
#include "platform/values/I_Value.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/PacketRcv.h"
#include "tests/peer/wire_codec.h"
#include "tests/runtime/packets/counting_allocator.h"
#include "tests/support/memory_stream.h"
#include "tests/support/packet_pair.h"
#include "tests/support/raised.h"

namespace zel {
namespace {

using test::Be16;
using test::Be32;
using test::Bytes;
using test::CountedAllocations;
using test::Join;

constexpr size_t kSmall = 256 * 1024;  // far below what each reply states

class ReplyAllocation : public ::testing::Test {
 protected:
  // Receives what was fed; the error code raised (0 for none) and the largest allocation.
  uint32_t Receive(const Bytes& inBytes, size_t& outLargest) {
    mStream->Feed(inBytes);
    PacketRcv reply(mStream.get(), nullptr, mZip, false);
    CountedAllocations counted;
    const uint32_t code = test::Raised([&] { reply.Receive(); }).get_ErrorCode();
    outLargest = counted.Largest();
    return code;
  }

  smart_ptr<test::MemoryStream> mStream{new test::MemoryStream};
  smart_ptr<I_Compressor> mZip{new ZipCompressor};
};

TEST_F(ReplyAllocation, AFrameHeaderAloneMakesNoRoomForTheFrameItStates) {
  struct Case {
    const char* name;
    Bytes bytes;  // all the peer sends before it closes
    uint32_t code;
  };
  const Case kCases[] = {
      {"plain, 256 MiB stated, 20 bytes sent",
       Join({{0xF2, 0xF2, 0xF2, 0xF2},                // plain frame
             Be32(0x10000000),                        // total 256 MiB
             Be16(0x0378),                            // version 888
             Bytes(20, 0)}),                          // the start of the header, then nothing
       err::kShortReceive},
      {"compressed, 256 MiB stated, 20 bytes sent",
       Join({{0xF5, 0xF5, 0xF5, 0xF5},                // compressed frame
             Be32(0x10000000),                        // total: 16 + compressed + 4
             Be32(0x10000000),                        // plain 256 MiB
             Be32(0x10000000 - 20),                   // compressed
             Bytes(20, 0)}),
       err::kShortReceive},
      {"compressed, more plain bytes than deflate can make of 100",
       Join({{0xF5, 0xF5, 0xF5, 0xF5},
             Be32(120),                               // 16 + 100 + 4
             Be32(0x10000000),                        // plain 256 MiB: above 1032 x 100
             Be32(100),                               // compressed
             Bytes(104, 0)}),
       err::kMalformedFrame},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    mStream = smart_ptr<test::MemoryStream>(new test::MemoryStream);  // the last one is broken
    size_t largest = 0;
    EXPECT_EQ(Receive(c.bytes, largest), c.code);
    EXPECT_LT(largest, kSmall);
  }
}

TEST_F(ReplyAllocation, AFrameLargerThanOneReadStillArrivesWhole) {
  peer::Frame frame;
  frame.command = 79;
  frame.params.resize(300000);
  for (size_t i = 0; i < frame.params.size(); ++i) frame.params[i] = static_cast<uint8_t>(i % 253);
  for (const bool compressed : {false, true}) {
    SCOPED_TRACE(compressed ? "compressed" : "plain");
    mStream->Clear();
    mStream->Feed(compressed ? peer::EncodeCompressed(frame, false) : peer::EncodePlain(frame, false));
    PacketRcv reply(mStream.get(), nullptr, mZip, false);
    reply.Receive();
    ASSERT_EQ(reply.get_BytesLeft(), frame.params.size());
    std::vector<uint8_t> params(frame.params.size());
    reply.ReadBytes(params.data(), static_cast<uint32_t>(params.size()));
    EXPECT_EQ(params, frame.params);
  }
}

// A list that announces 2^20 elements and holds 2^20 bytes, whose first element cannot be
// read: a value of unknown type 0xFFFFFFFF.
Bytes ListOfUnreadableValues(uint32_t inCount) {
  Bytes params = Join({Be32(inCount),        // count
                       {0x01},               // present
                       Be32(0xFFFFFFFF),     // type: none
                       Be32(0), {0x00},      // length, not nullable
                       Be16(0), {0x00}});    // compare type, not null
  params.resize(size_t{inCount} + 4, 0);
  return params;
}

TEST(ValueListAllocation, ACountMakesRoomOnlyForElementsThatArrive) {
  constexpr uint32_t kCount = 1u << 20;
  test::ReplyOf values(ListOfUnreadableValues(kCount));
  smart_ptr<ValueList> list;
  {
    CountedAllocations counted;
    EXPECT_EQ(test::Raised([&] { ReadValueArray(values.get(), list, nullptr); }).get_ErrorCode(),
              err::kMalformedFrame);
    EXPECT_LT(counted.Largest(), kSmall) << "room for 2^20 values was made up front";
  }
  test::ReplyOf rows(Join({Be32(kCount / 4), ListOfUnreadableValues(kCount)}));
  smart_ptr<ValueRows> table;
  CountedAllocations counted;
  EXPECT_EQ(test::Raised([&] { ReadValueArrayArray(rows.get(), table, nullptr); }).get_ErrorCode(),
            err::kMalformedFrame);
  EXPECT_LT(counted.Largest(), kSmall);
}

TEST(ValueListAllocation, AListThatArrivesWholeGrowsToItsCount) {
  constexpr uint32_t kCount = 5000;  // above the room made at once
  Bytes params = Be32(kCount);
  params.resize(params.size() + kCount, 0x00);  // every value absent
  test::ReplyOf reply(params);
  smart_ptr<ValueList> list;
  ReadValueArray(reply.get(), list, nullptr);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->get_Count(), kCount);
  EXPECT_EQ(reply.BytesLeft(), 0u);
}

TEST(DescriptorAllocation, ALengthInADescriptorIsNoRoomToCommit) {
  struct Case {
    const char* name;
    uint32_t type;
    uint32_t length;
  };
  const Case kCases[] = {
      {"VarBinary of 256 MiB", 22, 0x10000000},
      {"FixedBinary of 4 GiB - 1", 21, 0xFFFFFFFF},
      {"String of 4 G characters - 1", 19, 0xFFFFFFFF},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // 17 bytes: the value and its empty own bytes.
    test::ReplyOf reply(Join({{0x01},           // present
                              Be32(c.type),     // type
                              Be32(c.length),   // the announced length
                              {0x00},           // not nullable
                              Be16(0),          // compare type
                              {0x00},           // not null
                              Be32(0)}));       // own bytes: nothing
    smart_ptr<I_Value> value;
    CountedAllocations counted;
    ReadValue(reply.get(), value, nullptr);
    ASSERT_TRUE(value);
    value->begin();
    EXPECT_EQ(value->get_Allocated(), 0u) << "the room is what arrived";
    EXPECT_LT(counted.Largest(), 4096u);
  }
}

TEST(DescriptorAllocation, TheRoomOfABinaryValueIsWhatArrived) {
  test::ReplyOf reply(Join({{0x01}, Be32(22), Be32(0x10000000), {0x00}, Be16(0), {0x00},
                            Be32(3), {'a', 'b', 'c'}}));  // own bytes: 3 bytes
  smart_ptr<I_Value> value;
  ReadValue(reply.get(), value, nullptr);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->get_Allocated(), 3u);
  EXPECT_EQ(std::string(value->begin(), 3), "abc");
}

}  // namespace
}  // namespace zel
