// zel::BitSet: a set of the items 1 to a fixed size, one bit each (null bits of field rows,
// free rows of record buffers, selections). An item outside 1 to the size raises
// kSetItemOutOfRange, also from Include, so a scan past the end ends with an exception.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/sets/I_Set.h"
#include "platform/values/I_Serializable.h"

namespace zel {

class OSTRANA_EXPORT BitSet final : public I_Set, public I_Serializable {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit BitSet(uint32_t inBitCount = 0);

  uint32_t get_BitCount() const noexcept { return mBitCount; }
  // Every item of 1 to the size changes state.
  void Invert() noexcept;

  uint32_t get_Count() const override;
  bool get_IsEmpty() const override;
  bool Include(uint32_t inItem) const override;
  void Append(uint32_t inItem) override;
  void Remove(uint32_t inItem) override;
  void RemoveAll() override;
  uint32_t NextItem(uint32_t inAfter) const override;
  smart_ptr<I_Set> Clone() const override;

  // u32 bit count n, then ceil(n / 8) bytes; item 1 is the high bit of the first byte.
  void From(I_PacketRcv* inPacket, bool inOwnBytes) override;
  void To(I_PacketSnd* inPacket, bool inOwnBytes) const override;

  ZEL_COUNTED_OBJECT(BitSet)

 private:
  ~BitSet() override = default;
  uint32_t BitOf(uint32_t inItem) const;  // checks the range

  uint32_t mBitCount;
  std::vector<uint64_t> mWords;  // bit b of the set (item b + 1) is bit b % 64 of word b / 64
};

}  // namespace zel
