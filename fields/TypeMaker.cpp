// The type maker: the proxy class by the type kind, entered in the registry by MakeProxy.
#include "fields/TypeMaker.h"

#include <utility>

#include "fields/OC_Type.h"
#include "fields/OC_Type_Enumerated.h"
#include "runtime/remote/ProxyMakers.h"

namespace zel {

smart_ptr<I_Type> MakeTypeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                int32_t inKind) {
  if (inKind == OC_Type_Enumerated::kKind) {
    // Entered, connected and loaded under one hold of the connection lock, as when the call
    // helper runs the maker; the hold here covers a maker called on its own.
    const HoldConnectionLock hold(inConnection.get());
    return MakeProxy<OC_Type_Enumerated, I_Type>(inHandle, inConnection,
                                                 [](OC_Type_Enumerated& ioType) {
                                                   ioType.ConnectTypePart();
                                                   ioType.Refresh();
                                                 });
  }
  return MakeProxy<OC_Type, I_Type>(inHandle, std::move(inConnection));
}

}  // namespace zel
