// zel::TypeCode2String: the names of the field kinds.
#include "platform/values/ValueTypes.h"

namespace zel {

// Turns a field type code into its display name through one switch, with no state and no table to
// keep in step. Each call returns a String of its own, and an unknown code is an ordinary result,
// not an error.
String TypeCode2String(uint32_t inType, const char* /*inStyle*/) {
  // Set by each case that reaches the end; the default returns before it is used.
  const char* name = nullptr;
  switch (inType) {
    case kTypeBool: name = "Bool"; break;
    case kTypeByte: name = "Byte"; break;
    case kTypeShort: name = "Short"; break;
    case kTypeUShort: name = "UShort"; break;
    case kTypeMedium: name = "Medium"; break;
    case kTypeUMedium: name = "UMedium"; break;
    case kTypeLong: name = "Long"; break;
    case kTypeULong: name = "ULong"; break;
    case kTypeLLong: name = "LLong"; break;
    case kTypeULLong: name = "ULLong"; break;
    case kTypeFloat: name = "Float"; break;
    case kTypeDouble: name = "Double"; break;
    case kTypeDate: name = "Date"; break;
    case kTypeTime: name = "Time"; break;
    case kTypeDateTime: name = "DateTime"; break;
    case kTypeString: name = "String"; break;
    case kTypeVarChar: name = "VarChar"; break;
    case kTypeFixedBinary: name = "FixedBinary"; break;
    case kTypeVarBinary: name = "VarBinary"; break;
    case kTypeBlob: name = "Blob"; break;
    case kTypeText: name = "Text"; break;
    case kTypePicture: name = "Picture"; break;
    case kTypeRecID: name = "RecID"; break;
    case kTypeOID: name = "OID"; break;
    case kTypeObjectPtr: name = "ObjectPtr"; break;
    // Both enum widths share one name, so the name alone does not lead back to the code.
    case kTypeEnum8:
    case kTypeEnum16: name = "Enum"; break;
    case kTypeMoney: name = "Money"; break;
    case kTypeVariant: name = "Variant"; break;
    case kTypeArray: name = "Array"; break;
    case kTypeCompound: name = "Compound"; break;
    // Code 14, for instance, lies between Double and Date and has no kind.
    default: return String();
  }
  return String(name);
}

}  // namespace zel
