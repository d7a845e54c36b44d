// The Enum field's value: made for the enumerated type its enum type name names.
#include "fields/ScalarPolicies.h"

#include "platform/fields/I_Type.h"

namespace zel {

// A name that names no type of the owner's database, or a field without an owner, gets the
// value made without an enumerated type.
smart_ptr<I_Value> OC_Enum_BufferedPolicy::MakeValue() {
  smart_ptr<I_Type_Enumerated> enumerated;
  if (smart_ptr<I_Database> database = OwnersDatabase()) {
    if (smart_ptr<I_Type> type = database->get_Type(mEnumTypeName)) {
      enumerated = smart_ptr<I_Type_Enumerated>(QueryAs<I_Type_Enumerated>(type.get()));
    }
  }
  return internal::CreateValue_Enum(std::move(enumerated), NullableFlag(), true);
}

}  // namespace zel
