// zel::RowSet: the record set of a table that searches and selections hand out, over a
// BitSet or an ArraySet (or over no set: empty). It travels as a record-number list; one read
// from a packet holds an ArraySet. zel::MakeNewRowSet makes one over a given set.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/sets/I_Set.h"
#include "platform/values/I_Serializable.h"

namespace zel {

class OSTRANA_EXPORT RowSet final : public I_Set, public I_Serializable {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit RowSet(smart_ptr<I_Set> inSet = nullptr);

  // The set underneath, or null for none.
  const smart_ptr<I_Set>& get_Set() const noexcept { return mSet; }

  uint32_t get_Count() const override;
  bool get_IsEmpty() const override;
  bool Include(uint32_t inItem) const override;
  // Over no set, the first Append makes an ArraySet.
  void Append(uint32_t inItem) override;
  void Remove(uint32_t inItem) override;
  void RemoveAll() override;
  uint32_t NextItem(uint32_t inAfter) const override;
  smart_ptr<I_Set> Clone() const override;

  void From(I_PacketRcv* inPacket, bool inOwnBytes) override;
  void To(I_PacketSnd* inPacket, bool inOwnBytes) const override;

  ZEL_COUNTED_OBJECT(RowSet)

 private:
  ~RowSet() override = default;

  smart_ptr<I_Set> mSet;
};

OSTRANA_EXPORT smart_ptr<RowSet> MakeNewRowSet(smart_ptr<I_Set> inSet);

}  // namespace zel
