// zel::Value_Compound: the compound value (type 99), an array of sub-values. Its sub-values
// travel in the value form before its NULL flag, so its own bytes are empty.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/values/ValueBase.h"

namespace zel {

class OSTRANA_EXPORT Value_Compound final : public Value_imp, public I_ValueCompound {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit Value_Compound(smart_ptr<ArrayOfSmartPtrs<I_Value>> inSubValues = nullptr,
                          bool inNullable = false);

  smart_ptr<I_Value> Clone(bool inCopyData) const override;
  // A compound source gives copies of its sub-values; another kind gives none.
  void Assign(const I_Value& inOther) override;
  uint32_t get_Length() const override;  // the number of sub-values

  // The sub-values' texts, separated by ", ". Text cannot be put into a compound value.
  String get_String(int32_t inMaxChars) const override;
  void put_String(const String& inText) override;
  using Value_imp::put_String;

  smart_ptr<ArrayOfSmartPtrs<I_Value>> get_SubValues() const override { return mSubValues; }
  void put_SubValues(smart_ptr<ArrayOfSmartPtrs<I_Value>> inSubValues) override;

  void From(I_PacketRcv* inPacket, bool inOwnBytes) override;
  void To(I_PacketSnd* inPacket, bool inOwnBytes) const override;

  ZEL_COUNTED_OBJECT(Value_Compound)

 private:
  ~Value_Compound() override = default;

  smart_ptr<ArrayOfSmartPtrs<I_Value>> mSubValues;  // may be null: no sub-values
};

}  // namespace zel
