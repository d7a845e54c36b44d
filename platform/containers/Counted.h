// zel::Counted<Derived>: the one atomic reference count of a counted object that is not an
// interface (arrays, ranges, results). Release deletes the object as Derived, so Derived is
// the most-derived class; it starts at 0 and whoever makes it takes the first reference.
#pragma once

#include <cstdint>

#include "platform/core/Noncopyable.h"
#include "platform/core/RefCount.h"

namespace zel {

template <class Derived>
class Counted : noncopyable {
 public:
  uint32_t AddRef() const noexcept { return mRefCount.Add(); }
  uint32_t Release() const noexcept {
    const uint32_t left = mRefCount.Sub();
    if (left == 0) delete static_cast<const Derived*>(this);
    return left;
  }

 protected:
  Counted() = default;
  ~Counted() = default;

 private:
  mutable RefCount mRefCount;
};

}  // namespace zel
