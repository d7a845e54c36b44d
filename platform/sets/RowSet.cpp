// zel::RowSet: every operation goes to the set underneath; no set reads as empty.
#include "platform/sets/RowSet.h"

#include <utility>

#include "platform/sets/ArraySet.h"

namespace zel {

// Wraps another I_Set and forwards to it, treating a null pointer as an empty set. What lies
// underneath still shows: Include past the size throws over a BitSet but answers false over an
// ArraySet or no set. Reading a packet replaces the set underneath.
const INTERFACE_ITEM RowSet::sInterfaces[] = {
    {I_Set::kInterfaceId, &InterfaceCast<RowSet, I_Set>},
    {I_Serializable::kInterfaceId, &InterfaceCast<RowSet, I_Serializable>},
    {0, nullptr},
};

// The given set is shared, not copied: changes made through the RowSet reach whoever else holds
// it.
RowSet::RowSet(smart_ptr<I_Set> inSet) : mSet(std::move(inSet)) {}

uint32_t RowSet::get_Count() const { return mSet ? mSet->get_Count() : 0; }

bool RowSet::get_IsEmpty() const { return !mSet || mSet->get_IsEmpty(); }

bool RowSet::Include(uint32_t inItem) const { return mSet && mSet->Include(inItem); }

void RowSet::Append(uint32_t inItem) {
  if (!mSet) mSet = smart_ptr<I_Set>(new ArraySet);
  mSet->Append(inItem);
}

void RowSet::Remove(uint32_t inItem) {
  if (mSet) mSet->Remove(inItem);
}

void RowSet::RemoveAll() {
  if (mSet) mSet->RemoveAll();
}

uint32_t RowSet::NextItem(uint32_t inAfter) const { return mSet ? mSet->NextItem(inAfter) : 0; }

smart_ptr<I_Set> RowSet::Clone() const {
  // Clones the inner set too; copying just the pointer would let changes to the copy show in the
  // original.
  return smart_ptr<I_Set>(new RowSet(mSet ? mSet->Clone() : nullptr));
}

void RowSet::From(I_PacketRcv* inPacket, bool inOwnBytes) {
  smart_ptr<ArraySet> items(new ArraySet);
  items->From(inPacket, inOwnBytes);
  // Assigned last, so a failed read keeps the former set, which is let go here and not altered.
  mSet = std::move(items);
}

void RowSet::To(I_PacketSnd* inPacket, bool /*inOwnBytes*/) const { WriteRecordList(*inPacket, *this); }

smart_ptr<RowSet> MakeNewRowSet(smart_ptr<I_Set> inSet) {
  return smart_ptr<RowSet>(new RowSet(std::move(inSet)));
}

}  // namespace zel
