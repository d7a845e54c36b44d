// The index-style proxy's interface table, its name and its maker.
#include "schema/OC_IndexStyle.h"

#include <utility>

#include "runtime/remote/ProxyMakers.h"

namespace zel {

const INTERFACE_ITEM OC_IndexStyle::sInterfaces[] = {
    InterfaceEntry<OC_IndexStyle, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_IndexStyle, OC_Gen_IndexStyle, I_Connectable>(),
    InterfaceEntry<OC_IndexStyle, OC_Gen_IndexStyle, I_IndexStyle>(),
    InterfaceEntry<OC_IndexStyle, PropertyContainer, I_PropertyContainer>(),
    kInterfaceEnd,
};

const String& OC_IndexStyle::get_Name() {
  const HoldConnectionLock hold(Connection().get());
  mName = OC_Gen_IndexStyle::get_Name();
  return mName;
}

smart_ptr<I_IndexStyle> MakeIndexStyleProxy(uint64_t inHandle,
                                            smart_ptr<I_Connection> inConnection) {
  return MakeProxy<OC_IndexStyle, I_IndexStyle>(inHandle, std::move(inConnection));
}

}  // namespace zel
