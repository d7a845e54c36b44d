// zel::smart_ptr<T>: a counted reference to an interface (AddRef on copy, Release on end).
//
// Made from a raw pointer it takes a reference of its own; Adopt() takes over a reference
// that the caller already holds. A smart_ptr passed by value hands its reference to the callee.
#pragma once

#include <cstddef>
#include <utility>

namespace zel {

template <class T>
class smart_ptr {
 public:
  smart_ptr() noexcept = default;
  smart_ptr(std::nullptr_t) noexcept {}
  smart_ptr(T* inObject) noexcept : mObject(inObject) {
    if (mObject) mObject->AddRef();
  }
  smart_ptr(const smart_ptr& inOther) noexcept : smart_ptr(inOther.mObject) {}
  smart_ptr(smart_ptr&& inOther) noexcept : mObject(std::exchange(inOther.mObject, nullptr)) {}
  template <class U>
  smart_ptr(const smart_ptr<U>& inOther) noexcept : smart_ptr(inOther.get()) {}
  template <class U>
  smart_ptr(smart_ptr<U>&& inOther) noexcept : mObject(inOther.release()) {}
  ~smart_ptr() { reset(); }

  smart_ptr& operator=(smart_ptr inOther) noexcept {
    std::swap(mObject, inOther.mObject);
    return *this;
  }

  // Takes over one reference the caller holds (no AddRef).
  static smart_ptr Adopt(T* inObject) noexcept {
    smart_ptr result;
    result.mObject = inObject;
    return result;
  }
  // Gives up the reference without releasing it.
  T* release() noexcept { return std::exchange(mObject, nullptr); }
  void reset() noexcept {
    if (T* old = std::exchange(mObject, nullptr)) old->Release();
  }

  T* get() const noexcept { return mObject; }
  T* operator->() const noexcept { return mObject; }
  T& operator*() const noexcept { return *mObject; }
  explicit operator bool() const noexcept { return mObject != nullptr; }
  bool operator==(const smart_ptr& inOther) const noexcept { return mObject == inOther.mObject; }
  bool operator==(std::nullptr_t) const noexcept { return mObject == nullptr; }
  bool operator==(const T* inOther) const noexcept { return mObject == inOther; }

 private:
  T* mObject = nullptr;
};

}  // namespace zel
