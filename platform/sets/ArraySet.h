// zel::ArraySet: a set of record numbers kept as an ascending array (sparse selections,
// search results). Item 0 names no record: it is never held and Append(0) raises.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/sets/I_Set.h"
#include "platform/values/I_Serializable.h"

namespace zel {

class OSTRANA_EXPORT ArraySet final : public I_Set, public I_Serializable {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  // inRoom: items to make room for up front.
  explicit ArraySet(uint32_t inRoom = 0);

  uint32_t get_Count() const override;
  bool get_IsEmpty() const override;
  bool Include(uint32_t inItem) const override;
  void Append(uint32_t inItem) override;
  void Remove(uint32_t inItem) override;
  void RemoveAll() override;
  uint32_t NextItem(uint32_t inAfter) const override;
  smart_ptr<I_Set> Clone() const override;

  // u32 count, then the items ascending (an unsorted list is sorted, repeats dropped).
  void From(I_PacketRcv* inPacket, bool inOwnBytes) override;
  void To(I_PacketSnd* inPacket, bool inOwnBytes) const override;

  ZEL_COUNTED_OBJECT(ArraySet)

 private:
  ~ArraySet() override = default;

  std::vector<uint32_t> mItems;  // ascending, no repeats, no 0
};

// The record-number list form shared by ArraySet and RowSet.
OSTRANA_EXPORT void WriteRecordList(I_PacketSnd& inPacket, const I_Set& inSet);
OSTRANA_EXPORT std::vector<uint32_t> ReadRecordList(I_PacketRcv& inPacket);

}  // namespace zel
