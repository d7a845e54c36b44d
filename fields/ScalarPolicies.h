// The policies of the scalar kinds: each is one instantiation of OC_ScalarPolicy (how the
// element moves between row and value) and OC_KindPolicy (its type code, whether its value
// takes the owner's database, whether its rows keep a NULL state), chained as the kinds are
// related (Medium and Date are Long policies, UMedium, Time, RecID and ObjectPtr are ULong
// policies, OID and DateTime are LLong policies).
#pragma once

#include <cstdint>

#include "fields/BufferedPolicy.h"
#include "platform/values/ValueTypes.h"

namespace zel {

// An element of type T is put into the value with Put and taken back with Get.
template <class T, auto Get, auto Put>
class OC_ScalarPolicy : public OC_BufferedPolicy<T> {
 protected:
  void LoadElement(I_Value& ioValue, const T& inElement) override { (ioValue.*Put)(inElement); }
  void StoreElement(I_Value& ioValue, T& ioElement) override {
    ioElement = static_cast<T>((ioValue.*Get)());
  }
};

enum KindFlags : unsigned {
  kKindPlain = 0,
  kKindOwnersDatabase = 1,  // the value object takes the owner's database
  kKindNoNullState = 2,     // rows have no NULL state and leave the blank flag alone
};

template <class Base, uint32_t kCode, unsigned kFlags = kKindPlain>
class OC_KindPolicy : public Base {
 protected:
  uint32_t KindCode() const override { return kCode; }
  smart_ptr<I_Value> MakeValue() override {
    if constexpr ((kFlags & kKindOwnersDatabase) != 0) {
      return this->ValueWithOwnersDatabase();
    } else {
      return Base::MakeValue();
    }
  }
  bool KeepsNullState() const override { return (kFlags & kKindNoNullState) == 0; }
};

using OC_Bool_BufferedPolicy =
    OC_KindPolicy<OC_ScalarPolicy<bool, &I_Value::get_Boolean, &I_Value::put_Boolean>, kTypeBool>;
using OC_Byte_BufferedPolicy =
    OC_KindPolicy<OC_ScalarPolicy<unsigned char, &I_Value::get_Byte, &I_Value::put_Byte>, kTypeByte>;
using OC_Short_BufferedPolicy =
    OC_KindPolicy<OC_ScalarPolicy<short, &I_Value::get_Short, &I_Value::put_Short>, kTypeShort>;
using OC_UShort_BufferedPolicy =
    OC_KindPolicy<OC_ScalarPolicy<unsigned short, &I_Value::get_UShort, &I_Value::put_UShort>,
                  kTypeUShort>;

using OC_Long_BufferedPolicy =
    OC_KindPolicy<OC_ScalarPolicy<int, &I_Value::get_Long, &I_Value::put_Long>, kTypeLong>;
using OC_Medium_BufferedPolicy = OC_KindPolicy<OC_Long_BufferedPolicy, kTypeMedium>;
using OC_Date_BufferedPolicy = OC_KindPolicy<OC_Long_BufferedPolicy, kTypeDate, kKindOwnersDatabase>;

using OC_ULongElement = OC_ScalarPolicy<unsigned int, &I_Value::get_ULong, &I_Value::put_ULong>;
using OC_ULong_BufferedPolicy = OC_KindPolicy<OC_ULongElement, kTypeULong>;
using OC_UMedium_BufferedPolicy = OC_KindPolicy<OC_ULong_BufferedPolicy, kTypeUMedium>;
using OC_Time_BufferedPolicy = OC_KindPolicy<OC_ULong_BufferedPolicy, kTypeTime, kKindOwnersDatabase>;
using OC_RecID_BufferedPolicy = OC_KindPolicy<OC_ULong_BufferedPolicy, kTypeRecID, kKindNoNullState>;
using OC_ObjectPtr_BufferedPolicy = OC_KindPolicy<OC_ULong_BufferedPolicy, kTypeObjectPtr>;

using OC_LLong_BufferedPolicy =
    OC_KindPolicy<OC_ScalarPolicy<long long, &I_Value::get_LLong, &I_Value::put_LLong>, kTypeLLong>;
using OC_OID_BufferedPolicy = OC_KindPolicy<OC_LLong_BufferedPolicy, kTypeOID, kKindNoNullState>;
using OC_DateTime_BufferedPolicy =
    OC_KindPolicy<OC_LLong_BufferedPolicy, kTypeDateTime, kKindOwnersDatabase>;

using OC_ULLong_BufferedPolicy =
    OC_KindPolicy<OC_ScalarPolicy<unsigned long long, &I_Value::get_ULLong, &I_Value::put_ULLong>,
                  kTypeULLong>;

using OC_DoubleElement = OC_ScalarPolicy<double, &I_Value::get_Double, &I_Value::put_Double>;
using OC_Money_BufferedPolicy = OC_KindPolicy<OC_DoubleElement, kTypeMoney, kKindOwnersDatabase>;

// Enum (33 and 34): a u16 element, loaded widened without sign; the value object is made for
// the enumerated type that the field's enum type name names in the owner's database, and the
// field reports the code that value chose.
class OC_Enum_BufferedPolicy
    : public OC_ScalarPolicy<unsigned short, &I_Value::get_UShort, &I_Value::put_ULong> {
 public:
  uint32_t get_Type() override { return mValue ? mValue->get_Type() : KindCode(); }   // 28
  String get_TypeString(const char* inStyle) override {                               // 29
    return mValue ? mValue->get_TypeString(inStyle) : TypeCode2String(KindCode(), inStyle);
  }

 protected:
  uint32_t KindCode() const override { return kTypeEnum16; }
  smart_ptr<I_Value> MakeValue() override;
};

}  // namespace zel
