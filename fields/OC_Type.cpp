// The plain type proxy's interface table and the type part's String answers.
#include "fields/OC_Type.h"

namespace zel {

const INTERFACE_ITEM OC_Type::sInterfaces[] = {
    InterfaceEntry<OC_Type, OC_Gen_Type, I_Connectable>(),
    InterfaceEntry<OC_Type, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Type, OC_Gen_Type, I_Type>(),
    kInterfaceEnd,
};

const String& OC_Type_imp::get_Name() {
  const HoldConnectionLock hold(Connection().get());
  mName = OC_Gen_Type::get_Name();
  return mName;
}

const String& OC_Type_imp::get_Text17() {
  const HoldConnectionLock hold(Connection().get());
  mText17 = OC_Gen_Type::get_Text17();
  return mText17;
}

}  // namespace zel
