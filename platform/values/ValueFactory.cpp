// The value factories: one table row per type code.
#include "platform/values/ValueFactory.h"

#include "platform/errors/xException.h"
#include "platform/fields/I_Type.h"
#include "platform/values/ValueCompound.h"
#include "platform/values/ValueRaw.h"
#include "platform/values/ValueScalar.h"
#include "platform/values/ValueString.h"
#include "platform/values/ValueTypes.h"

namespace zel {

namespace {

// Turns a type code into a new value object. The single-kind makers and CreateValue_Enum all end
// in internal::CreateValue, whose switch picks the class and whose cases use Make to build it and
// wrap it as an I_Value. Several codes share one storage type, so the code given to the class is
// what tells a Date from a Long. Nothing is kept between calls, and no call has to come before
// another.
template <class V, class... Args>
smart_ptr<I_Value> Make(Args... inArgs) {
  // The cast selects the I_Value base before smart_ptr takes the pointer, as the kinds have
  // several bases.
  return smart_ptr<I_Value>(static_cast<I_Value*>(new V(inArgs...)));
}

// The code is a template argument, so each binary kind is a class of its own with the same byte
// storage.
template <uint32_t kCode>
using Bytes = Value_Raw_T<type_traits<unsigned char>, kCode>;

// The context is read as a uint32_t with no check of what it points at, so call this only for
// codes whose context is a maximum length. No context gives 0.
uint32_t MaxLengthOf(const void* inContext) {
  return inContext ? *static_cast<const uint32_t*>(inContext) : 0;
}

smart_ptr<I_Value> Plain(uint32_t inType, bool inNullable) {
  return internal::CreateValue(inType, inNullable, nullptr, nullptr, true);
}

}  // namespace

namespace internal {

smart_ptr<I_Value> CreateValue(uint32_t inType, uint16_t inNullable, const void* inContext1,
                               void* /*inContext2*/, bool inRaise) {
  // Any non-zero flag counts as nullable, 2 as much as 1.
  const bool nullable = inNullable != 0;
  switch (inType) {
    case kTypeBool: return Make<Value_Scalar_T<bool, kTypeBool>>(nullable);
    case kTypeByte: return Make<Value_Scalar_T<uint8_t, kTypeByte>>(nullable);
    case kTypeShort: return Make<Value_Scalar_T<int16_t, kTypeShort>>(nullable);
    case kTypeUShort: return Make<Value_Scalar_T<uint16_t, kTypeUShort>>(nullable);
    // Medium has the same int32_t storage as Long, and UMedium the same uint32_t as ULong; only
    // the code differs.
    case kTypeMedium: return Make<Value_Scalar_T<int32_t, kTypeMedium>>(nullable);
    case kTypeUMedium: return Make<Value_Scalar_T<uint32_t, kTypeUMedium>>(nullable);
    case kTypeLong: return Make<Value_Scalar_T<int32_t, kTypeLong>>(nullable);
    case kTypeULong: return Make<Value_Scalar_T<uint32_t, kTypeULong>>(nullable);
    case kTypeLLong: return Make<Value_Scalar_T<int64_t, kTypeLLong>>(nullable);
    case kTypeULLong: return Make<Value_Scalar_T<uint64_t, kTypeULLong>>(nullable);
    case kTypeFloat: return Make<Value_Approximate_T<float, kTypeFloat>>(nullable);
    case kTypeDouble: return Make<Value_Approximate_T<double, kTypeDouble>>(nullable);
    case kTypeDate: return Make<Value_Scalar_T<int32_t, kTypeDate>>(nullable);
    case kTypeTime: return Make<Value_Scalar_T<uint32_t, kTypeTime>>(nullable);
    case kTypeDateTime: return Make<Value_Scalar_T<int64_t, kTypeDateTime>>(nullable);
    case kTypeString:
    case kTypeVarChar:
    // The three text codes share one class, so the code goes in as a constructor argument and not
    // as a template argument.
    case kTypeText: return Make<Value_string>(inType, nullable, MaxLengthOf(inContext1));
    case kTypeFixedBinary: return Make<Bytes<kTypeFixedBinary>>(nullable, MaxLengthOf(inContext1));
    case kTypeVarBinary: return Make<Bytes<kTypeVarBinary>>(nullable, MaxLengthOf(inContext1));
    // Blob and Picture start with no room and ignore the context. Putting bytes raises the
    // capacity, but a caller that writes through begin() must call put_Allocated first.
    case kTypeBlob: return Make<Bytes<kTypeBlob>>(nullable, 0u);
    case kTypePicture: return Make<Bytes<kTypePicture>>(nullable, 0u);
    case kTypeRecID: return Make<Value_Scalar_T<uint32_t, kTypeRecID>>(nullable);
    case kTypeOID: return Make<Value_Scalar_T<int64_t, kTypeOID>>(nullable);
    case kTypeObjectPtr: return Make<Value_Scalar_T<uint32_t, kTypeObjectPtr>>(nullable);
    case kTypeEnum8: return Make<Value_Scalar_T<uint8_t, kTypeEnum8>>(nullable);
    case kTypeEnum16: return Make<Value_Scalar_T<uint16_t, kTypeEnum16>>(nullable);
    // Money is stored as a double but uses the scalar template, not the approximate one that Float
    // and Double use.
    case kTypeMoney: return Make<Value_Scalar_T<double, kTypeMoney>>(nullable);
    case kTypeVariant: return Make<Value_Variant>(nullable, 0u);
    case kTypeArray: return Make<Value_Array>(nullable);
    // The null argument is the sub-value array: a new compound value holds no sub-values.
    case kTypeCompound: return Make<Value_Compound>(nullptr, nullable);
    default: break;
  }
  // Without inRaise an unknown code gives null, so such callers must test the result.
  if (!inRaise) return nullptr;
  String message(u"No value kind for type code ");
  message.addULong(inType);
  throw xException(err::kUnknownValueType, message, nullptr);
}

smart_ptr<I_Value> CreateValue_Enum(smart_ptr<I_Type_Enumerated> inType, uint16_t inNullable,
                                    bool inRaise) {
  I_Type* type = QueryAs<I_Type>(inType.get());
  // 255 items give kTypeEnum8 and 256 give kTypeEnum16. The count is read only here, so a value
  // already made keeps its width if the type gains items later.
  const bool narrow = type != nullptr && type->get_ItemCount() <= 0xFF;
  return CreateValue(narrow ? kTypeEnum8 : kTypeEnum16, inNullable, nullptr, nullptr, inRaise);
}

// Nothing is registered at run time: a new kind needs its own case in the switch of CreateValue.
void RegisterStandardValues() {}

}  // namespace internal

// The makers that go through Plain pass fixed codes that have a case in the switch, so they do not
// reach the exception for an unknown code.
smart_ptr<I_Value> CreateValueBoolean(bool inNullable) { return Plain(kTypeBool, inNullable); }
smart_ptr<I_Value> CreateValueByte(bool inNullable) { return Plain(kTypeByte, inNullable); }
smart_ptr<I_Value> CreateValueShort(bool inNullable) { return Plain(kTypeShort, inNullable); }
smart_ptr<I_Value> CreateValueUShort(bool inNullable) { return Plain(kTypeUShort, inNullable); }
smart_ptr<I_Value> CreateValueLong(bool inNullable) { return Plain(kTypeLong, inNullable); }
smart_ptr<I_Value> CreateValueULong(bool inNullable) { return Plain(kTypeULong, inNullable); }
smart_ptr<I_Value> CreateValueLLong(bool inNullable) { return Plain(kTypeLLong, inNullable); }
smart_ptr<I_Value> CreateValueULLong(bool inNullable) { return Plain(kTypeULLong, inNullable); }
smart_ptr<I_Value> CreateValueFloat(bool inNullable) { return Plain(kTypeFloat, inNullable); }
smart_ptr<I_Value> CreateValueDouble(bool inNullable) { return Plain(kTypeDouble, inNullable); }

smart_ptr<I_Value> CreateValueString(bool inNullable, uint32_t inMaxChars) {
  // The address of the parameter is good only during this call. That is enough, because
  // CreateValue reads the number through MaxLengthOf and does not keep the pointer.
  return internal::CreateValue(kTypeString, inNullable, &inMaxChars, nullptr, true);
}

smart_ptr<I_Value> CreateValueFixedBinary(bool inNullable, uint32_t inMaxLength) {
  return internal::CreateValue(kTypeFixedBinary, inNullable, &inMaxLength, nullptr, true);
}

}  // namespace zel
