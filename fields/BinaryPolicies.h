// The policies of the binary kinds: FixedBinary and VarBinary, and on them Variant and Array,
// whose rows are zel::BinaryRecord elements moved through the value's binary view.
#pragma once

#include <cstdint>
#include <utility>

#include "fields/BufferedPolicy.h"
#include "fields/OC_Gen_FieldKinds.h"
#include "platform/values/ValueTypes.h"

namespace zel {

class OC_FixedBinary_BufferedPolicy : public OC_BufferedPolicy<BinaryRecord> {
 public:
  I_ValueBinary* BinaryView() const noexcept { return mBinaryView; }

 protected:
  uint32_t KindCode() const override { return kTypeFixedBinary; }
  smart_ptr<I_Value> MakeValue() override {
    return internal::CreateValue(KindCode(), NullableFlag(), &mMaxLength, nullptr, true);
  }
  void AfterValue() override { mBinaryView = QueryAs<I_ValueBinary>(mValue.get()); }
  void LoadElement(I_Value& ioValue, const BinaryRecord& inElement) override;
  void StoreElement(I_Value& ioValue, BinaryRecord& ioElement) override;

  I_ValueBinary* mBinaryView = nullptr;  // the current value's, no reference of its own
};

class OC_VarBinary_BufferedPolicy : public OC_FixedBinary_BufferedPolicy {
 protected:
  uint32_t KindCode() const override { return kTypeVarBinary; }
};

// Sets its kind part with the value-policy group.
template <class KindPart>
class OC_BinaryKindPolicy : public OC_VarBinary_BufferedPolicy, public KindPart {
 public:
  void put_Connection(smart_ptr<I_Connection> inConnection) override {   // 9
    OC_VarBinary_BufferedPolicy::put_Connection(inConnection);
    static_cast<KindPart&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  void put_RemoteID(uint64_t inRemoteID) override {                      // 11
    OC_VarBinary_BufferedPolicy::put_RemoteID(inRemoteID);
    static_cast<KindPart&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  }

 protected:
  // Marks the value's text single-byte when the connection's text is.
  void MarkSingleByte() {
    const smart_ptr<I_Connection>& connection = FieldPart().Connection();
    if (connection && connection->get_IsSingleByte()) mValue->put_IsSingleByte(true);
  }
};

class OC_Variant_BufferedPolicy : public OC_BinaryKindPolicy<OC_Gen_FldVariant> {
 protected:
  uint32_t KindCode() const override { return kTypeVariant; }
  smart_ptr<I_Value> MakeValue() override { return ValueWithOwnersDatabase(); }
  void AfterValue() override {
    MarkSingleByte();
    OC_VarBinary_BufferedPolicy::AfterValue();
  }
};

class OC_Array_BufferedPolicy : public OC_BinaryKindPolicy<OC_Gen_FldArray> {
 public:
  I_ValueArray* ArrayView() const noexcept { return mArrayView; }

 protected:
  uint32_t KindCode() const override { return kTypeArray; }
  smart_ptr<I_Value> MakeValue() override { return ValueWithOwnersDatabase(); }
  void AfterValue() override;

  I_ValueArray* mArrayView = nullptr;  // the current value's, no reference of its own
};

}  // namespace zel
