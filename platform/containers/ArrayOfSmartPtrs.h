// zel::ArrayOfSmartPtrs<T>: a counted array of counted references. Membership and removal go
// by pointer identity: an element is the very interface pointer that was appended. Both
// spellings name one type: ArrayOfSmartPtrs<I_Value> and ArrayOfSmartPtrs<smart_ptr<I_Value>>.
#pragma once

#include "platform/containers/ArrayStore.h"
#include "platform/containers/Counted.h"
#include "platform/core/SmartPtr.h"

namespace zel {

template <class T>
class SmartPtrArray final : public ArrayStore<SmartPtrArray<T>, smart_ptr<T>, const T*>,
                            public Counted<SmartPtrArray<T>> {
 public:
  explicit SmartPtrArray(uint32_t inRoom = SmartPtrArray::kDefaultRoom)
      : ArrayStore<SmartPtrArray<T>, smart_ptr<T>, const T*>(inRoom) {}

 private:
  friend class Counted<SmartPtrArray<T>>;
  ~SmartPtrArray() = default;
};

namespace internal {
template <class T>
struct PointeeOf {
  using type = T;
};
template <class T>
struct PointeeOf<smart_ptr<T>> {
  using type = T;
};
}  // namespace internal

template <class T>
using ArrayOfSmartPtrs = SmartPtrArray<typename internal::PointeeOf<T>::type>;

}  // namespace zel
