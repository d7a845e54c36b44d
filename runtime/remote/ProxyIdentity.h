// The identity of every concrete proxy: one atomic count for the whole object, AddRef, Release
// and QueryInterface final in the most-derived class, one static interface table per class,
// and the registry entry that leaves with the object.
//
// A concrete proxy applies it with one line and lists its interfaces in its table:
//
//   class OC_IndexStyle final : public OC_Gen_IndexStyle, public ForeignPlugin_imp, noncopyable {
//    public:
//     static const INTERFACE_ITEM sInterfaces[];
//     ZEL_PROXY_IDENTITY(OC_IndexStyle)
//   };
//   inline const INTERFACE_ITEM OC_IndexStyle::sInterfaces[] = {
//       InterfaceEntry<OC_IndexStyle, ForeignPlugin_imp, I_ForeignPlugin>(),
//       InterfaceEntry<OC_IndexStyle, OC_Gen_IndexStyle, I_Connectable>(),  // the registered part
//       InterfaceEntry<OC_IndexStyle, OC_Gen_IndexStyle, I_IndexStyle>(),
//       kInterfaceEnd,
//   };
//
// The part the table names for I_Connectable (301) is the one its maker enters in the registry
// (ProxyMakers.h). Every other part's AddRef, Release and QueryInterface reach the same final
// overriders, so counts taken through any part are one count.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/Noncopyable.h"
#include "platform/core/RefCount.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "runtime/remote/Connectable.h"

namespace zel {

// One entry of an interface table: the id of the last type of the path, reached from Class by
// one static_cast per step (name the stub whose part answers when there are several).
template <class Class, class... Path>
constexpr INTERFACE_ITEM InterfaceEntry() noexcept {
  using Answer = typename decltype((std::type_identity<Path>{}, ...))::type;
  return {Answer::kInterfaceId, &InterfaceCast<Class, Path...>};
}
inline constexpr INTERFACE_ITEM kInterfaceEnd{0, nullptr};

// Where an object was entered in a registry of live proxies. It keeps that registry counted
// and leaves exactly the entry it made: a later put_RemoteID or put_Connection, a Close and
// Open of the connection, or a duplicate that was never entered cannot make it erase another
// proxy's entry or leave a dangling one.
class ProxyRegistration : noncopyable {
 public:
  ProxyRegistration() = default;
  ~ProxyRegistration() { Leave(); }

  // Enters the part under its current handle. Handle 0 and a null registry enter nothing; a
  // handle already registered keeps its proxy. True when the part is now the registered one.
  bool Enter(ProxyRegistry* inRegistry, OC_Connectable_Imp& inPart) {
    Leave();
    const uint64_t handle = inPart.get_RemoteID();
    if (inRegistry == nullptr || handle == 0 || !inRegistry->Insert(&inPart)) return false;
    mRegistry = smart_ptr<ProxyRegistry>(inRegistry);
    mHandle = handle;
    mPart = &inPart;
    return true;
  }

  void Leave() noexcept {
    if (mRegistry) mRegistry->Erase(mHandle, mPart);
    mRegistry.reset();
    mPart = nullptr;
  }

  bool IsEntered() const noexcept { return mPart != nullptr; }

 private:
  smart_ptr<ProxyRegistry> mRegistry;
  uint64_t mHandle = 0;
  I_Connectable* mPart = nullptr;
};

}  // namespace zel

// In the body of a concrete proxy that defines `static const zel::INTERFACE_ITEM sInterfaces[]`.
// The count is declared after all bases and the registration after the count: the
// registration is destroyed first, so the entry leaves while a racing lookup can still read the
// count (0, a miss), before any part of the object is gone.
#define ZEL_PROXY_IDENTITY(Class)                                                  \
  ZEL_COUNTED_PROXY(Class)                                                         \
 public:                                                                           \
  ::zel::ProxyRegistration& Registration() noexcept { return mProxyRegistration; } \
                                                                                   \
 private:                                                                          \
  ::zel::ProxyRegistration mProxyRegistration;                                     \
                                                                                   \
 public:
