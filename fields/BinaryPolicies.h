// The policies of the binary kinds: FixedBinary and VarBinary, and on them Variant and Array,
// whose rows are zel::BinaryRecord elements moved through the value's binary view.
#pragma once

#include <cstdint>
#include <utility>

#include "fields/BufferedPolicy.h"
#include "fields/OC_Gen_FieldKinds.h"
#include "platform/values/ValueTypes.h"
#include "runtime/remote/LocalBodies.h"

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

// I_FldVariant, guarded: a local-only field answers false and ignores the setter.
class OC_Variant_BufferedPolicy : public OC_BinaryKindPolicy<OC_Gen_FldVariant> {
 public:
  bool get_Flag4() override {                                                     // 4
    return mLocalOnly ? local::False() : OC_Gen_FldVariant::get_Flag4();
  }
  void put_Flag4(bool inValue) override {                                         // 5
    if (!mLocalOnly) OC_Gen_FldVariant::put_Flag4(inValue);
  }

 protected:
  uint32_t KindCode() const override { return kTypeVariant; }
  smart_ptr<I_Value> MakeValue() override { return ValueWithOwnersDatabase(); }
  void AfterValue() override {
    MarkSingleByte();
    OC_VarBinary_BufferedPolicy::AfterValue();
  }
};

// I_FldArray, guarded: a local-only field answers from its value's array parameters (the
// field's Property8 is the value's first, Property6 its second) and its setters change
// nothing. A setter that the server accepted puts the same parameter into the value; one that
// failed leaves the value as it was.
class OC_Array_BufferedPolicy : public OC_BinaryKindPolicy<OC_Gen_FldArray> {
 public:
  I_ValueArray* ArrayView() const noexcept { return mArrayView; }

  bool get_Flag4() override {                                                     // 4
    return mLocalOnly ? local::False() : OC_Gen_FldArray::get_Flag4();
  }
  void put_Flag4(bool inValue) override {                                         // 5
    if (!mLocalOnly) OC_Gen_FldArray::put_Flag4(inValue);
  }
  uint32_t get_Property6() override {                                             // 6
    if (!mLocalOnly) return OC_Gen_FldArray::get_Property6();
    return mArrayView != nullptr ? mArrayView->get_Property6() : 0;
  }
  void put_Property6(uint32_t inValue) override {                                 // 7
    if (mLocalOnly) return;
    OC_Gen_FldArray::put_Property6(inValue);
    if (mArrayView != nullptr) mArrayView->put_Property6(inValue);
  }
  uint32_t get_Property8() override {                                             // 8
    if (!mLocalOnly) return OC_Gen_FldArray::get_Property8();
    return mArrayView != nullptr ? mArrayView->get_Property4() : 0;
  }
  void put_Property8(uint32_t inValue) override {                                 // 9
    if (mLocalOnly) return;
    OC_Gen_FldArray::put_Property8(inValue);
    if (mArrayView != nullptr) mArrayView->put_Property4(inValue);
  }

 protected:
  uint32_t KindCode() const override { return kTypeArray; }
  smart_ptr<I_Value> MakeValue() override { return ValueWithOwnersDatabase(); }
  void AfterValue() override;

  I_ValueArray* mArrayView = nullptr;  // the current value's, no reference of its own
};

}  // namespace zel
