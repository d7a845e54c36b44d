// The one atomic reference count of a concrete object, and the macro that makes AddRef,
// Release and QueryInterface final in the most-derived class.
//
// A new object starts at 0; whoever makes it takes the first reference (a smart_ptr does).
// Release deletes the object when the count reaches 0. AddRefIfLive takes a reference only
// while the count is above 0, so a lookup can never revive an object being destroyed.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel {

class RefCount {
 public:
  uint32_t Add() noexcept { return mCount.fetch_add(1, std::memory_order_relaxed) + 1; }
  // Returns the count left; the caller deletes the object at 0.
  uint32_t Sub() noexcept { return mCount.fetch_sub(1, std::memory_order_acq_rel) - 1; }
  bool AddIfLive() noexcept {
    uint32_t seen = mCount.load(std::memory_order_relaxed);
    while (seen != 0) {
      if (mCount.compare_exchange_weak(seen, seen + 1, std::memory_order_acq_rel,
                                       std::memory_order_relaxed)) {
        return true;
      }
    }
    return false;
  }
  uint32_t Get() const noexcept { return mCount.load(std::memory_order_acquire); }

 private:
  std::atomic<uint32_t> mCount{0};
};

}  // namespace zel

// Inside the body of a concrete class that has `static const zel::INTERFACE_ITEM sInterfaces[]`.
// The count is the class's last member, after all its bases. A class one of whose bases
// declares AddRefIfLive (a proxy's connectable part, the notification center's host) uses
// ZEL_COUNTED_PROXY instead, which overrides it.
#define ZEL_COUNTED_OBJECT(Class) ZEL_COUNTED_OBJECT_LIVE(Class, )
#define ZEL_COUNTED_PROXY(Class) ZEL_COUNTED_OBJECT_LIVE(Class, override)
#define ZEL_COUNTED_OBJECT_LIVE(Class, LiveSpecifier)                                   \
 public:                                                                                \
  uint32_t AddRef() noexcept final { return mRefCount.Add(); }                          \
  uint32_t Release() noexcept final {                                                   \
    const uint32_t left = mRefCount.Sub();                                              \
    if (left == 0) delete this;                                                         \
    return left;                                                                        \
  }                                                                                     \
  void* QueryInterface(uint32_t inId) noexcept final {                                  \
    return ::zel::InterfaceTableQueryInterface(static_cast<Class*>(this), Class::sInterfaces, \
                                               inId);                                   \
  }                                                                                     \
  bool AddRefIfLive() noexcept LiveSpecifier { return mRefCount.AddIfLive(); }          \
  uint32_t RefCountValue() const noexcept { return mRefCount.Get(); }                   \
                                                                                        \
 private:                                                                               \
  ::zel::RefCount mRefCount;                                                            \
                                                                                        \
 public:
