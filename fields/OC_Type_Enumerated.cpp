// The enumerated type proxy's interface table, its cached value names and their refresh.
#include "fields/OC_Type_Enumerated.h"

namespace zel {

// Answers an enumerated type's value names and their number from a list held on the client once
// Refresh has loaded one, and by asking the server until then. ConnectTypePart has to come first,
// since Refresh and both lookups lock through the type part's connection.
const INTERFACE_ITEM OC_Type_Enumerated::sInterfaces[] = {
    InterfaceEntry<OC_Type_Enumerated, OC_Gen_Type_Enumerated, I_Connectable>(),
    InterfaceEntry<OC_Type_Enumerated, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Type_Enumerated, OC_Gen_Type, I_Type>(),
    InterfaceEntry<OC_Type_Enumerated, OC_Gen_Type_Enumerated, I_Type_Enumerated>(),
    kInterfaceEnd,
};

const String& OC_Type_Enumerated_imp::GetValueName(uint16_t inValue) {
  const HoldConnectionLock hold(Connection().get());
  return KeepValueName(OC_Gen_Type_Enumerated::GetValueName(inValue));
}

const String& OC_Type_Enumerated_imp::get_Text11(const String& inText, uint16_t inValue) {
  const HoldConnectionLock hold(Connection().get());
  mText11 = OC_Gen_Type_Enumerated::get_Text11(inText, inValue);
  return mText11;
}

void OC_Type_Enumerated::ConnectTypePart() {
  // The cast selects the enumerated part's connectable base, as the type part brings one of its
  // own.
  const OC_Connectable_Imp& registered = static_cast<OC_Gen_Type_Enumerated&>(*this);
  const HoldConnectionLock hold(registered.Connection().get());
  OC_Type_imp::put_RemoteID(registered.get_RemoteID());
  OC_Type_imp::put_Connection(registered.Connection());
}

void OC_Type_Enumerated::Refresh() {
  const HoldConnectionLock hold(OC_Type_imp::Connection().get());
  const uint32_t modifications = OC_Gen_Type::get_ModificationCount();
  // The kept count starts at 0, so a server count of 0 loads nothing and lookups go on asking the
  // server.
  if (modifications == mModificationCount) return;
  mNames = OC_Gen_Type_Enumerated::get_ValueNames();
  mNameCount = OC_Gen_Type::get_ItemCount();
  mModificationCount = modifications;
}

const String& OC_Type_Enumerated::GetValueName(uint16_t inValue) {
  const HoldConnectionLock hold(OC_Type_imp::Connection().get());
  if (!mNames) return OC_Type_Enumerated_imp::GetValueName(inValue);
  // With three names loaded, value 3 reads index 2, while 0 and 4 stop here; 0 would otherwise
  // wrap round in the subtraction below.
  if (inValue == 0 || inValue > mNames->get_Count()) return String::sEmpty;
  return KeepValueName((*mNames)[inValue - 1u]);
}

uint32_t OC_Type_Enumerated::get_ItemCount() {
  const HoldConnectionLock hold(OC_Type_imp::Connection().get());
  if (!mNames) return OC_Gen_Type::get_ItemCount();
  return mNameCount;
}

}  // namespace zel
