// zel::ForeignPlugin_imp: the finalizer runs when the part is destroyed.
#include "platform/records/ForeignPlugin.h"

namespace zel {

ForeignPlugin_imp::~ForeignPlugin_imp() {
  if (mFinalize != nullptr) mFinalize(mXtra, mBackRef);
}

const INTERFACE_ITEM ForeignPlugin::sInterfaces[] = {
    {I_ForeignPlugin::kInterfaceId, &InterfaceCast<ForeignPlugin, I_ForeignPlugin>},
    {0, nullptr},
};

}  // namespace zel
