// The value factories: zel::internal::CreateValue (by type code, with the field's contexts),
// zel::internal::CreateValue_Enum, the zel::CreateValue... makers of single kinds, and
// zel::internal::RegisterStandardValues. Every factory returns a new value with one reference.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/fields/I_Type.h"
#include "platform/values/I_Value.h"

namespace zel {

namespace err {
inline constexpr uint32_t kUnknownValueType = 0xA505;  // a type code without a value kind
}  // namespace err

namespace internal {

// inType: a field type code, or 99 for a compound value. inContext1 points at the field's
// u32 maximum length for String, VarChar, Text, FixedBinary and VarBinary and is not looked
// at for the other kinds (whose callers may pass other objects there); inContext2 (the
// field's localizable) is not needed: text is kept in the form it arrives in. A code without
// a kind raises kUnknownValueType when inRaise is set, else gives null.
OSTRANA_EXPORT smart_ptr<I_Value> CreateValue(uint32_t inType, uint16_t inNullable,
                                              const void* inContext1, void* inContext2,
                                              bool inRaise);

// An Enum value: 8-bit (33) for a type of at most 255 values, else (and without a type)
// 16-bit (34).
OSTRANA_EXPORT smart_ptr<I_Value> CreateValue_Enum(smart_ptr<I_Type_Enumerated> inType,
                                                   uint16_t inNullable, bool inRaise);

// The standard kinds are built into CreateValue; the start sequence calls this all the same.
OSTRANA_EXPORT void RegisterStandardValues();

}  // namespace internal

OSTRANA_EXPORT smart_ptr<I_Value> CreateValueBoolean(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueByte(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueShort(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueUShort(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueLong(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueULong(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueLLong(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueULLong(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueFloat(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueDouble(bool inNullable = true);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueString(bool inNullable = true, uint32_t inMaxChars = 0);
OSTRANA_EXPORT smart_ptr<I_Value> CreateValueFixedBinary(bool inNullable = true, uint32_t inMaxLength = 0);

}  // namespace zel
