// The base of every interface, interface ids and the per-class interface table.
//
// A concrete class answers QueryInterface from one static table of INTERFACE_ITEM entries
// ended by {0, nullptr}. Each entry names an interface id and the cast that reaches the part
// answering it; the casts are explicit static_casts, so nothing relies on object layout.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"

namespace zel {

class I_Unknown {
 public:
  virtual ~I_Unknown() = default;                         // 0
  virtual uint32_t AddRef() noexcept = 0;                 // 1: the new count
  virtual uint32_t Release() noexcept = 0;                // 2: the count left
  virtual void* QueryInterface(uint32_t inId) noexcept = 0;  // 3: uncounted, or null
};

// One entry of a class's interface table: the id, and the cast from the most-derived object
// (passed as void*) to the part that answers the id.
struct INTERFACE_ITEM {
  uint32_t mId;
  void* (*mCast)(void* inObject) noexcept;
};

// The cast of an INTERFACE_ITEM: Class -> Path... -> answering part, one static_cast per step,
// so that a class with several copies of a base can name the one that answers.
template <class First, class... Rest, class From>
auto* CastAlong(From* inFrom) noexcept {
  auto* part = static_cast<First*>(inFrom);
  if constexpr (sizeof...(Rest) == 0) {
    return part;
  } else {
    return CastAlong<Rest...>(part);
  }
}

template <class Class, class... Path>
void* InterfaceCast(void* inObject) noexcept {
  return CastAlong<Path...>(static_cast<Class*>(inObject));
}

// Searches a table ended by {0, nullptr}; returns the answering part or null.
OSTRANA_EXPORT void* InterfaceTableQueryInterface(void* inObject, const INTERFACE_ITEM* inTable,
                                                  uint32_t inId) noexcept;

// The typed form of QueryInterface: T names its id as T::kInterfaceId.
template <class T, class U>
T* QueryAs(U* inObject) noexcept {
  return inObject ? static_cast<T*>(inObject->QueryInterface(T::kInterfaceId)) : nullptr;
}

}  // namespace zel
