// Field type codes (shared with the server), zel::type_traits of the element types of raw
// values, and zel::TypeCode2String.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/Export.h"
#include "platform/strings/String.h"

namespace zel {

enum FieldTypeCode : uint32_t {
  kTypeBool = 2,
  kTypeByte = 3,
  kTypeShort = 4,
  kTypeUShort = 5,
  kTypeMedium = 6,
  kTypeUMedium = 7,
  kTypeLong = 8,
  kTypeULong = 9,
  kTypeLLong = 10,
  kTypeULLong = 11,
  kTypeFloat = 12,
  kTypeDouble = 13,
  kTypeDate = 16,
  kTypeTime = 17,
  kTypeDateTime = 18,
  kTypeString = 19,
  kTypeVarChar = 20,
  kTypeFixedBinary = 21,
  kTypeVarBinary = 22,
  kTypeBlob = 23,
  kTypeText = 24,
  kTypePicture = 25,
  kTypeRecID = 28,
  kTypeOID = 29,
  kTypeObjectPtr = 30,
  kTypeEnum8 = 33,
  kTypeEnum16 = 34,
  kTypeMoney = 37,
  kTypeVariant = 38,
  kTypeArray = 39,
  kTypeCompound = 99,
};

// The element type of a raw value's bytes.
template <class T>
struct type_traits {
  using value_type = T;
  static constexpr size_t kElementSize = sizeof(T);
};

// The kind's name ("Long", "VarChar", ...), or the empty String for a code without a kind.
// Our runtime has one set of names; the style argument is accepted and not looked at.
OSTRANA_EXPORT String TypeCode2String(uint32_t inType, const char* inStyle);

}  // namespace zel
