// The fixed bodies of stub operations answered on the client, named so that a stub table says
// which one a slot has:
//
//   void Reserved20() override { local::Nothing(); }
//   bool get_IsRemote() override { return local::True(); }
//   uint32_t get_Flags() override { return local::Zero<uint32_t>(); }
//   const String& get_Comment() override { return local::EmptyString(); }
//   smart_ptr<I_Field> get_Owner() override { return local::Null<I_Field>(); }
//   smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() override {
//     return local::EmptyList<ArrayOfSmartPtrs<I_Link>>();
//   }
//
// None of them takes a lock, except PassConnectionLock, which some stub tables run first.
#pragma once

#include <cstdint>

#include "platform/core/Mutex.h"
#include "platform/core/SmartPtr.h"
#include "platform/strings/String.h"
#include "runtime/remote/Connectable.h"

namespace zel::local {

inline void Nothing() noexcept {}
constexpr bool False() noexcept { return false; }
constexpr bool True() noexcept { return true; }
template <class T>
constexpr T Zero() noexcept {
  return T{};
}
constexpr uint32_t AllOnes() noexcept { return 0xFFFFFFFF; }
inline const String& EmptyString() noexcept { return String::sEmpty; }
template <class Interface>
smart_ptr<Interface> Null() noexcept {
  return nullptr;
}

// The process-wide empty list of one list type: made on first use, never changed, and kept to
// the end of the process (it is never destroyed, so no order of static destruction matters).
template <class List>
smart_ptr<List> EmptyList() {
  static List* const sList = [] {
    auto* list = new List;
    list->AddRef();  // the process's own reference, never given back
    return list;
  }();
  return smart_ptr<List>(sList);
}

// Enters the part's connection lock and leaves it at once: waits for a call in progress on
// another thread, and changes nothing. A part without a connection does nothing.
inline void PassConnectionLock(const OC_Connectable_Imp* inPart) {
  if (Thread_Mutex_Win* lock = ConnectionLockOf(inPart->Connection().get())) {
    lock->Enter();
    lock->Leave();
  }
}

}  // namespace zel::local
