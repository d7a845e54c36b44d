// The field description's items, in order, with the levels that gate them.
#include "tests/peer/field_description.h"

namespace peer {

void WriteFieldDescription(ParamWriter& ioOut, const FieldDescription& inField, uint16_t inLevel,
                           bool inRemoteForm) {
  if (inRemoteForm) ioOut.Id(inField.handle);
  ioOut.StrA(inField.name)
      .U32(inField.type)
      .Bool(inField.nullable)
      .U32(inField.maxLength)
      .Bool(inField.isMethod)
      .Bool(inField.indexed)
      .Bool(inField.unique)
      .U16(inField.id)
      .U64(inField.storageSize)
      .Bool(inField.stringFlag);
  if (inLevel >= kTypeNameLevel) {
    ioOut.Bool(inField.typeName.has_value());
    if (inField.typeName) ioOut.StrA(*inField.typeName);
  }
  if (inLevel >= kArrayParametersLevel) {
    ioOut.Bool(inField.arrayParameters.has_value());
    if (inField.arrayParameters) ioOut.U32(inField.arrayParameters->first).U32(inField.arrayParameters->second);
  }
  if (inField.defaultValue.empty()) {
    ioOut.Bool(false);
  } else {
    ioOut.Raw(inField.defaultValue);
  }
  if (inLevel >= kDefaultExpressionLevel) ioOut.StrA(inField.defaultExpression);
  if (inLevel >= kProperty47Level) {
    ioOut.U16(inField.property47);
    if (inField.property47 != 0) ioOut.I32(inField.property48);
  }
}

}  // namespace peer
