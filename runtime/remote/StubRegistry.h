// zel::StubRegistry<Key, Value>: a connection's registry of live proxies, an ordered map from
// remote handle to the proxy's part, under the registry's own recursive lock.
//
// The registry holds no reference. Because a proxy whose last reference is being released may
// still be registered until its destructor erases it, Find hands out a proxy only with a
// reference taken under the registry lock, and only when the proxy's count is still above 0;
// and Erase removes an entry only when it names the proxy that asks, so an unregistered
// duplicate or a proxy from an earlier session can never remove a live proxy's entry.
//
// What the registry needs of a value is in StubRegistryTraits: its key and a reference taken
// only while the object is live. The default asks the object for get_RemoteID() and
// AddRefIfLive(); a value type without them specialises the traits.
#pragma once

#include <cstddef>
#include <map>
#include <type_traits>

#include "platform/core/Mutex.h"
#include "platform/core/RefCount.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"

namespace zel {

template <class Value>
struct StubRegistryTraits {
  static auto KeyOf(Value inValue) { return inValue->get_RemoteID(); }
  // Takes a reference when the count is above 0; false (and no reference) at 0.
  static bool AddRefIfLive(Value inValue) noexcept { return inValue->AddRefIfLive(); }
};

template <class Key, class Value>
class StubRegistry final : public I_Unknown {
  static_assert(std::is_pointer_v<Value>, "a registry maps keys to object pointers");

 public:
  using Object = std::remove_pointer_t<Value>;
  using Traits = StubRegistryTraits<Value>;

  static constexpr INTERFACE_ITEM sInterfaces[] = {{0, nullptr}};  // answers no interface

  StubRegistry() = default;
  ~StubRegistry() override = default;

  // The live object registered under the key, with one reference for the caller; null when the
  // key is absent or its object is being destroyed (a count of 0 is a miss).
  smart_ptr<Object> Find(Key inKey) const {
    MutexLock hold(mLock);
    auto found = mEntries.find(inKey);
    if (found == mEntries.end() || !Traits::AddRefIfLive(found->second)) return nullptr;
    return smart_ptr<Object>::Adopt(found->second);
  }

  // Registers the value under its own key when the key is absent; an existing entry stays.
  // True when this value is now the registered one. Null is ignored (false).
  bool Insert(Value inValue) {
    if (inValue == nullptr) return false;
    const Key key = Traits::KeyOf(inValue);
    MutexLock hold(mLock);
    return mEntries.emplace(key, inValue).first->second == inValue;
  }

  // Removes the key's entry when it names this value; true when it did.
  bool Erase(Key inKey, Value inValue) noexcept {
    MutexLock hold(mLock);
    auto found = mEntries.find(inKey);
    if (found == mEntries.end() || found->second != inValue) return false;
    mEntries.erase(found);
    return true;
  }

  // Forgets every entry (the objects live on, unregistered).
  void Clear() noexcept {
    MutexLock hold(mLock);
    mEntries.clear();
  }

  size_t get_Count() const {
    MutexLock hold(mLock);
    return mEntries.size();
  }

  ZEL_COUNTED_OBJECT(StubRegistry)

 private:
  mutable Thread_Mutex_Win mLock;
  std::map<Key, Value> mEntries;
};

}  // namespace zel
