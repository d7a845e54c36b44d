// The own bytes of sets against bytes written by hand: a BitSet's bits from the high bit of
// its first byte, record lists ascending, and counts beyond the frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sets/ArraySet.h"
#include "platform/sets/BitSet.h"
#include "platform/sets/RowSet.h"
#include "runtime/errors/Errors.h"
#include "tests/support/error_code.h"
#include "tests/support/packet_pair.h"

namespace zel {
namespace {

using test::Bytes;

// Compares the bytes that sets write with literal ones, reads them back, and feeds in counts
// larger than the data that follows. Written turns a set into bytes and Items turns it into a list
// of numbers, so the two sides of a round trip are checked separately.
std::vector<uint32_t> Items(const I_Set& inSet) {
  std::vector<uint32_t> items;
  // Items start at 1, which leaves 0 free to mean both "before the first" and "no more".
  for (uint32_t item = inSet.NextItem(0); item != 0; item = inSet.NextItem(item)) items.push_back(item);
  return items;
}

Bytes Written(const I_Serializable& inSet) {
  return test::WriteParams([&](I_PacketSnd* p) { inSet.To(p, true); }).params;
}

TEST(SetBytesTest, BitSetPutsItemOneInTheHighBit) {
  smart_ptr<BitSet> bits(new BitSet(10));
  bits->Append(1);
  bits->Append(9);
  bits->Append(10);
  // Ten items need two bytes. Items 9 and 10 are the top two bits of the second, 0x80 + 0x40 =
  // 0xC0, and its six unused bits stay zero.
  const Bytes expected = {0x00, 0x00, 0x00, 0x0A, /* items 1-8 */ 0x80, /* items 9-16 */ 0xC0};
  EXPECT_EQ(Written(*bits), expected);

  test::ReplyOf reply(expected);
  // Starts without a size; the bit count comes from the bytes read.
  smart_ptr<BitSet> back(new BitSet);
  back->From(reply.get(), true);
  EXPECT_EQ(back->get_BitCount(), 10u);
  EXPECT_EQ(Items(*back), (std::vector<uint32_t>{1, 9, 10}));
  EXPECT_EQ(reply.BytesLeft(), 0u);

  // With no items only the four-byte count is written.
  EXPECT_EQ(Written(*smart_ptr<BitSet>(new BitSet(0))), (Bytes{0x00, 0x00, 0x00, 0x00}));
}

TEST(SetBytesTest, RecordListsAscending) {
  smart_ptr<ArraySet> set(new ArraySet);
  set->Append(3);
  set->Append(1);
  const Bytes expected = {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03};
  EXPECT_EQ(Written(*set), expected);

  smart_ptr<BitSet> bits(new BitSet(3));
  bits->Append(3);
  bits->Append(1);
  EXPECT_EQ(Written(*MakeNewRowSet(bits)), expected);  // a row set over bits is a list too

  // The list holds 9, 2, 9. Reading has to sort it and drop the repeat, because the sender's order
  // is not relied on.
  test::ReplyOf unsorted({0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x02,
                          0x00, 0x00, 0x00, 0x09});
  smart_ptr<RowSet> rows(new RowSet);
  rows->From(unsorted.get(), true);
  EXPECT_EQ(Items(*rows), (std::vector<uint32_t>{2, 9}));
}

TEST(SetBytesTest, CountsBeyondTheFrameAreMalformed) {
  // A count of 17 bits needs three bytes, but two follow. For 0xFFFFFFFF, rounding up in 32 bits
  // would wrap (adding 7 gives 6) and seem to need no bytes at all, so the size must be checked
  // without that overflow.
  const struct {
    const char* name;
    Bytes bytes;
  } kBad[] = {
      {"bit count of 17 with 2 bytes", {0x00, 0x00, 0x00, 0x11, 0xFF, 0xFF}},
      {"bit count 0xFFFFFFFF", {0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
      {"list of 3 with 2 numbers", {0x00, 0x00, 0x00, 0x03, 0, 0, 0, 1, 0, 0, 0, 2}},
  };
  for (const auto& bad : kBad) {
    SCOPED_TRACE(bad.name);
    // Both sets start with an item so that a failed read can be seen to leave the old content in
    // place.
    smart_ptr<BitSet> bits(new BitSet(4));
    bits->Append(2);
    smart_ptr<ArraySet> set(new ArraySet);
    set->Append(5);
    test::ReplyOf reply(bad.bytes);
    // The list case is recognised by its length, 4 + 2 * 4 = 12 bytes. A new bit case of 12 bytes
    // would be read into the ArraySet by mistake.
    I_Serializable& target = bad.bytes.size() == 12 ? static_cast<I_Serializable&>(*set) : *bits;
    EXPECT_EQ(test::ErrorCodeOf([&] { target.From(reply.get(), true); }), err::kMalformedFrame);
    EXPECT_EQ(Items(*bits), (std::vector<uint32_t>{2}));
    EXPECT_EQ(Items(*set), (std::vector<uint32_t>{5}));
  }
}

}  // namespace
}  // namespace zel
