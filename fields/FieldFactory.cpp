// The field factory: one line per type code.
#include "fields/FieldFactory.h"

#include <utility>

#include "fields/FieldObjects.h"
#include "runtime/errors/Errors.h"

namespace zel {

namespace {

// The caller's reference is taken before the field is entered in the registry.
template <class Field>
smart_ptr<I_Buffered_Field> Build(uint64_t inRemoteID, const smart_ptr<I_Connection>& inConnection) {
  auto* object = new Field(inRemoteID, inConnection);
  smart_ptr<I_Buffered_Field> field(static_cast<I_Buffered_Field*>(object));
  object->Registration().Enter(inConnection ? inConnection->get_StubRegistry() : nullptr,
                               object->RegistryPart());
  return field;
}

smart_ptr<I_Buffered_Field> BuildForCode(uint32_t inTypeCode, uint64_t inRemoteID,
                                         const smart_ptr<I_Connection>& inConnection) {
  const uint64_t id = inRemoteID;
  const smart_ptr<I_Connection>& c = inConnection;
  switch (inTypeCode) {
    case kTypeBool: return Build<OC_OField<OC_Bool_BufferedPolicy>>(id, c);
    case kTypeByte: return Build<OC_OField<OC_Byte_BufferedPolicy>>(id, c);
    case kTypeShort: return Build<OC_OField<OC_Short_BufferedPolicy>>(id, c);
    case kTypeUShort: return Build<OC_OField<OC_UShort_BufferedPolicy>>(id, c);
    case kTypeMedium: return Build<OC_OField<OC_Medium_BufferedPolicy>>(id, c);
    case kTypeUMedium: return Build<OC_OField<OC_UMedium_BufferedPolicy>>(id, c);
    case kTypeLong: return Build<OC_OField<OC_Long_BufferedPolicy>>(id, c);
    case kTypeULong: return Build<OC_OField<OC_ULong_BufferedPolicy>>(id, c);
    case kTypeLLong: return Build<OC_OField<OC_LLong_BufferedPolicy>>(id, c);
    case kTypeULLong: return Build<OC_OField<OC_ULLong_BufferedPolicy>>(id, c);
    case kTypeFloat: return Build<OC_OApproximate<OC_Float_BufferedPolicy>>(id, c);
    case kTypeDouble: return Build<OC_OApproximate<OC_Double_BufferedPolicy>>(id, c);
    case kTypeDate: return Build<OC_OField<OC_Date_BufferedPolicy>>(id, c);
    case kTypeTime: return Build<OC_OField<OC_Time_BufferedPolicy>>(id, c);
    case kTypeDateTime: return Build<OC_OField<OC_DateTime_BufferedPolicy>>(id, c);
    case kTypeString: return Build<OC_OString<OC_String_BufferedPolicy>>(id, c);
    case kTypeVarChar: return Build<OC_OString<OC_VarChar_BufferedPolicy>>(id, c);
    case kTypeFixedBinary: return Build<OC_OField<OC_FixedBinary_BufferedPolicy>>(id, c);
    case kTypeVarBinary: return Build<OC_OField<OC_VarBinary_BufferedPolicy>>(id, c);
    case kTypeBlob: return Build<OC_OBlob<OC_Blob_BufferedPolicy>>(id, c);
    case kTypeText: return Build<OC_OText<OC_Text_BufferedPolicy>>(id, c);
    case kTypePicture: return Build<OC_OPicture<OC_Picture_BufferedPolicy>>(id, c);
    case kTypeRecID: return Build<OC_OField<OC_RecID_BufferedPolicy>>(id, c);
    case kTypeOID: return Build<OC_OField<OC_OID_BufferedPolicy>>(id, c);
    case kTypeObjectPtr: return Build<OC_OObjectPtr<OC_ObjectPtr_BufferedPolicy>>(id, c);
    case kTypeEnum8:
    case kTypeEnum16: return Build<OC_OField<OC_Enum_BufferedPolicy>>(id, c);
    case kTypeMoney: return Build<OC_OField<OC_Money_BufferedPolicy>>(id, c);
    case kTypeVariant: return Build<OC_OVariant<OC_Variant_BufferedPolicy>>(id, c);
    case kTypeArray: return Build<OC_OArray<OC_Array_BufferedPolicy>>(id, c);
    default: break;
  }
  String message(u"Unsupported field type code ");
  message.addULong(inTypeCode);
  throw xFeatureError(err::kFeature, message, nullptr);
}

}  // namespace

smart_ptr<I_Buffered_Field> MakeFieldProxy(bool inLocalOnly, uint64_t inRemoteID, I_Table* inOwner,
                                           smart_ptr<I_Connection> inConnection,
                                           uint32_t inTypeCode, const String& inEnumTypeName) {
  smart_ptr<I_Buffered_Field> field = BuildForCode(inTypeCode, inRemoteID, inConnection);
  inConnection.reset();
  field->Init(inOwner, inLocalOnly, inEnumTypeName);
  return field;
}

}  // namespace zel
