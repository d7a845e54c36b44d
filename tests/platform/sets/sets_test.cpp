// The sets of record numbers: BitSet items from 1 with range errors, ArraySet kept ascending,
// RowSet over another set or none.
#include <gtest/gtest.h>

#include <vector>

#include "platform/errors/xException.h"
#include "platform/sets/ArraySet.h"
#include "platform/sets/BitSet.h"
#include "platform/sets/RowSet.h"
#include "tests/support/error_code.h"

namespace zel {
namespace {

// Checks the three sets through the shared I_Set calls: Items walks a set with NextItem, and
// CodeOf returns the error code a call raises. BitSet has a fixed range and raises outside it,
// ArraySet grows as needed, and RowSet passes its calls on to a set it shares or creates.
std::vector<uint32_t> Items(const I_Set& inSet) {
  std::vector<uint32_t> items;
  for (uint32_t item = inSet.NextItem(0); item != 0; item = inSet.NextItem(item)) items.push_back(item);
  return items;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture and receive the set as
// their argument.
uint32_t CodeOf(void (*inCall)(I_Set&), I_Set& inSet) {
  return test::ErrorCodeOf([&] { inCall(inSet); });
}

TEST(BitSetTest, ItemsCountFromOneAndOutsideRaises) {
  // The items include the first, the last, and 64 and 65 on either side of a multiple of 64. The
  // second Append of 65 changes nothing, so the count is 4.
  smart_ptr<BitSet> bits(new BitSet(130));
  bits->Append(1);
  bits->Append(64);
  bits->Append(65);
  bits->Append(130);
  bits->Append(65);
  EXPECT_EQ(bits->get_Count(), 4u);
  EXPECT_EQ(Items(*bits), (std::vector<uint32_t>{1, 64, 65, 130}));
  EXPECT_TRUE(bits->Include(130));
  EXPECT_FALSE(bits->Include(2));
  bits->Remove(64);
  // Removing an item that is in range but absent is no error.
  bits->Remove(3);
  EXPECT_EQ(Items(*bits), (std::vector<uint32_t>{1, 65, 130}));

  // Even a query raises outside 1 to 130; it does not answer false.
  EXPECT_EQ(CodeOf([](I_Set& s) { s.Include(131); }, *bits), err::kSetItemOutOfRange);
  EXPECT_EQ(CodeOf([](I_Set& s) { s.Include(0); }, *bits), err::kSetItemOutOfRange);
  EXPECT_EQ(CodeOf([](I_Set& s) { s.Append(131); }, *bits), err::kSetItemOutOfRange);
  EXPECT_EQ(CodeOf([](I_Set& s) { s.Remove(0); }, *bits), err::kSetItemOutOfRange);
  // Stepping on from the last item is the normal end of a walk, so it gives 0 and does not raise.
  EXPECT_EQ(bits->NextItem(130), 0u);
}

TEST(BitSetTest, InvertTouchesOnlyItsItems) {
  smart_ptr<BitSet> bits(new BitSet(70));
  bits->Append(2);
  bits->Invert();
  EXPECT_EQ(bits->get_Count(), 69u);
  EXPECT_FALSE(bits->Include(2));
  // 70 is not a multiple of 8 or 64, so storage may hold spare bits after it. Had Invert set
  // those, the count would exceed 69 or NextItem(70) would find an item.
  EXPECT_EQ(bits->NextItem(69), 70u);
  EXPECT_EQ(bits->NextItem(70), 0u);
  bits->RemoveAll();
  EXPECT_TRUE(bits->get_IsEmpty());

  smart_ptr<BitSet> none(new BitSet(0));
  none->Invert();
  EXPECT_TRUE(none->get_IsEmpty());
  EXPECT_EQ(none->NextItem(0), 0u);
}

TEST(BitSetTest, CloneIsIndependent) {
  smart_ptr<BitSet> bits(new BitSet(10));
  bits->Append(5);
  smart_ptr<I_Set> copy = bits->Clone();
  bits->Append(6);
  EXPECT_EQ(Items(*copy), (std::vector<uint32_t>{5}));
}

TEST(ArraySetTest, KeepsItemsAscendingWithoutRepeats) {
  smart_ptr<ArraySet> set(new ArraySet);
  for (uint32_t item : {9u, 3u, 700000u, 3u, 1u}) set->Append(item);
  EXPECT_EQ(Items(*set), (std::vector<uint32_t>{1, 3, 9, 700000}));
  EXPECT_TRUE(set->Include(9));
  // Unlike BitSet, ArraySet answers false for item 0; only appending it raises.
  EXPECT_FALSE(set->Include(0));
  set->Remove(3);
  set->Remove(4);
  EXPECT_EQ(set->get_Count(), 3u);
  EXPECT_EQ(CodeOf([](I_Set& s) { s.Append(0); }, *set), err::kSetItemOutOfRange);
}

TEST(RowSetTest, OverNoSetIsEmptyAndGrowsAnArraySet) {
  smart_ptr<RowSet> rows(new RowSet);
  EXPECT_TRUE(rows->get_IsEmpty());
  EXPECT_FALSE(rows->Include(1));
  // Without a set underneath there is nothing to remove, and the call does nothing. The Append
  // that follows makes the set.
  rows->Remove(1);
  rows->Append(4);
  EXPECT_NE(QueryAs<I_Serializable>(rows->get_Set().get()), nullptr);
  EXPECT_EQ(Items(*rows), (std::vector<uint32_t>{4}));
}

TEST(RowSetTest, MakeNewRowSetSharesTheGivenSet) {
  smart_ptr<BitSet> bits(new BitSet(3));
  bits->Invert();
  smart_ptr<RowSet> rows = MakeNewRowSet(bits);
  EXPECT_EQ(Items(*rows), (std::vector<uint32_t>{1, 2, 3}));
  // The removal goes through to bits, since the row set holds the given set and not a copy. Clone
  // does detach: the copy keeps item 1 after rows drops it.
  rows->Remove(2);
  EXPECT_FALSE(bits->Include(2));
  smart_ptr<I_Set> copy = rows->Clone();
  rows->Remove(1);
  EXPECT_EQ(Items(*copy), (std::vector<uint32_t>{1, 3}));
}

}  // namespace
}  // namespace zel
