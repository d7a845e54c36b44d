// Proxy makers: what turns a remote handle from a reply into a new proxy of the right class.
//
// Every maker is named Make, the class's name and Proxy, takes the handle and a counted
// connection by value (and, for some, the kind code that follows the handle) and returns a
// counted pointer to the class's primary interface. Most are one line over MakeProxy:
//
//   smart_ptr<I_IndexStyle> MakeIndexStyleProxy(uint64_t inHandle,
//                                               smart_ptr<I_Connection> inConnection) {
//     return MakeProxy<OC_IndexStyle, I_IndexStyle>(inHandle, std::move(inConnection));
//   }
//   smart_ptr<I_Table> MakeTableProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection) {
//     return MakeProxy<OC_Table, I_Table>(inHandle, std::move(inConnection),
//                                         [](OC_Table& ioTable) { ioTable.LoadFields(); });
//   }
//   smart_ptr<I_Link> MakeLinkProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
//                                   int16_t inKind) {   // the kind's type is its wire width
//     if (inKind == 3) {
//       return MakeProxy<OC_LinkOnValues, I_Link>(inHandle, std::move(inConnection));
//     }
//     return MakeProxy<OC_Link, I_Link>(inHandle, std::move(inConnection));
//   }
//
// Where the client has no class for a returned interface, the maker is MakeNullProxy<I>: such a
// result is the registered proxy when the registry knows the handle, and null otherwise.
//
// The call helper runs a maker with the connection lock held (RemoteCall.h), so no Close or
// Open comes between the reply that named the handle and the proxy made for it; and the proxy
// takes its connection's streams and session under that lock in any case (put_Connection).
#pragma once

#include <cstdint>
#include <utility>

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "runtime/remote/Connectable.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyIdentity.h"

namespace zel {

template <class Interface>
smart_ptr<Interface> MakeNullProxy(uint64_t /*inHandle*/,
                                   smart_ptr<I_Connection> /*inConnection*/) {
  return nullptr;
}

// The class's own first step when it has none.
struct NoFirstStep {
  template <class Class>
  void operator()(Class&) const noexcept {}
};

// The part a concrete proxy answers for I_Connectable: the one that carries its handle and
// connection and that the registry holds. A class whose registry entry is another part (an
// object-pointer field is entered by its link part) is not made through MakeProxy.
template <class Class>
OC_Connectable_Imp& RegisteredPartOf(Class& inProxy) {
  auto* connectable =
      static_cast<I_Connectable*>(inProxy.QueryInterface(I_Connectable::kInterfaceId));
  auto* part = dynamic_cast<OC_Connectable_Imp*>(connectable);
  if (part == nullptr) throw xFeatureError(err::kFeature, "proxy without a connectable part");
  return *part;
}

// Gives the registered part its connection and enters it in that connection's registry, both
// under the connection lock, so the connection and the registry are of one session.
template <class Class>
void ConnectAndEnter(Class& ioProxy, OC_Connectable_Imp& ioPart,
                     const smart_ptr<I_Connection>& inConnection) {
  const HoldConnectionLock hold(inConnection.get());
  ioPart.put_Connection(inConnection);
  ioProxy.Registration().Enter(inConnection ? inConnection->get_StubRegistry() : nullptr, ioPart);
}

// The maker scheme: construct the class, give its registered part the handle and then the
// connection, enter that part in the connection's registry, run the class's own first step,
// and hand out the one reference. The connection and the registry are taken under the
// connection lock, so both are of one session. When the first step raises, the new proxy is
// released (and leaves the registry) before the error goes on. A lookup may find the proxy
// while its first step runs; a maker that runs with the connection lock released uses
// MakeProxyBuiltFirst.
template <class Class, class Interface, class FirstStep = NoFirstStep>
smart_ptr<Interface> MakeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                               FirstStep&& inFirstStep = {}) {
  smart_ptr<Class> proxy(new Class);
  OC_Connectable_Imp& part = RegisteredPartOf(*proxy);
  part.put_RemoteID(inHandle);
  ConnectAndEnter(*proxy, part, inConnection);
  std::forward<FirstStep>(inFirstStep)(*proxy);
  return smart_ptr<Interface>(static_cast<Interface*>(proxy.get()));
}

// The scheme for a proxy whose maker runs with the connection lock released, so that another
// thread may look its handle up meanwhile (a cursor built from a select's reply): construct the
// class, give its registered part the handle, run the build step, and only then give the
// connection and enter the registry, under the connection lock. Whoever finds the proxy in the
// registry finds it whole, since the step's writes come before the entry and the registry lock
// orders the entry before any lookup that sees it. The step runs before the proxy has its
// connection: it reads only what it is given and calls no server. When it raises, the proxy is
// released without ever having been entered.
template <class Class, class Interface, class BuildStep>
smart_ptr<Interface> MakeProxyBuiltFirst(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                         BuildStep&& inBuildStep) {
  smart_ptr<Class> proxy(new Class);
  OC_Connectable_Imp& part = RegisteredPartOf(*proxy);
  part.put_RemoteID(inHandle);
  std::forward<BuildStep>(inBuildStep)(*proxy);
  ConnectAndEnter(*proxy, part, inConnection);
  return smart_ptr<Interface>(static_cast<Interface*>(proxy.get()));
}

}  // namespace zel
