// zel::ArraySet, and the record-number list that ArraySet and RowSet travel as.
#include "platform/sets/ArraySet.h"

#include <algorithm>

#include "platform/errors/xException.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/values/OwnBytes.h"

namespace zel {

// Keeps a set of record numbers as one sorted vector without repeats or 0. Lookups and steps are
// binary searches, while adding or removing in the middle shifts the items behind it. Append and
// ReadRecordList establish the order that the searches rely on. To and From pass through the two
// list functions at the end, which RowSet uses as well.
const INTERFACE_ITEM ArraySet::sInterfaces[] = {
    {I_Set::kInterfaceId, &InterfaceCast<ArraySet, I_Set>},
    {I_Serializable::kInterfaceId, &InterfaceCast<ArraySet, I_Serializable>},
    {0, nullptr},
};

ArraySet::ArraySet(uint32_t inRoom) { mItems.reserve(inRoom); }

uint32_t ArraySet::get_Count() const { return static_cast<uint32_t>(mItems.size()); }

bool ArraySet::get_IsEmpty() const { return mItems.empty(); }

bool ArraySet::Include(uint32_t inItem) const {
  return std::binary_search(mItems.begin(), mItems.end(), inItem);
}

void ArraySet::Append(uint32_t inItem) {
  if (inItem == 0) throw xException(err::kSetItemOutOfRange, "ArraySet: item 0");
  // Finds the item or the place where it belongs: with 3, 7, 9 held, appending 7 changes nothing
  // and 8 goes in before 9.
  const auto at = std::lower_bound(mItems.begin(), mItems.end(), inItem);
  if (at == mItems.end() || *at != inItem) mItems.insert(at, inItem);
}

void ArraySet::Remove(uint32_t inItem) {
  const auto at = std::lower_bound(mItems.begin(), mItems.end(), inItem);
  if (at != mItems.end() && *at == inItem) mItems.erase(at);
}

void ArraySet::RemoveAll() { mItems.clear(); }

uint32_t ArraySet::NextItem(uint32_t inAfter) const {
  // inAfter need not be in the set: with 3, 7, 9 held, 4 gives 7 and 9 gives 0. As 0 is never
  // stored, it can mark the end.
  const auto at = std::upper_bound(mItems.begin(), mItems.end(), inAfter);
  return at == mItems.end() ? 0 : *at;
}

smart_ptr<I_Set> ArraySet::Clone() const {
  ArraySet* copy = new ArraySet;
  copy->mItems = mItems;
  return smart_ptr<I_Set>(copy);
}

void ArraySet::From(I_PacketRcv* inPacket, bool /*inOwnBytes*/) {
  // The list is read in full before it replaces mItems, so an exception while reading leaves the
  // old items.
  mItems = ReadRecordList(*inPacket);
}

void ArraySet::To(I_PacketSnd* inPacket, bool /*inOwnBytes*/) const {
  WriteRecordList(*inPacket, *this);
}

void WriteRecordList(I_PacketSnd& inPacket, const I_Set& inSet) {
  inPacket.PutU32(inSet.get_Count());
  // Uses only I_Set, so it writes any kind of set; the steps made here must match the count
  // already written.
  for (uint32_t item = inSet.NextItem(0); item != 0; item = inSet.NextItem(item)) {
    inPacket.PutU32(item);
  }
}

std::vector<uint32_t> ReadRecordList(I_PacketRcv& inPacket) {
  const uint32_t count = ReadCount(inPacket, 4);
  std::vector<uint32_t> items;
  items.reserve(count);
  for (uint32_t i = 0; i < count; ++i) items.push_back(inPacket.ReadU32());
  // Sorting must come first, as std::unique drops only neighbouring repeats, and it leaves a 0 at
  // most once, in front. 7, 0, 3, 7 becomes 0, 3, 7, 7, then 0, 3, 7, then 3, 7.
  if (!std::is_sorted(items.begin(), items.end())) std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  if (!items.empty() && items.front() == 0) items.erase(items.begin());
  return items;
}

}  // namespace zel
