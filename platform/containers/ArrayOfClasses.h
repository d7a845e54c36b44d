// zel::ArrayOfClasses<T>: a counted array of values of class T (Strings, records), compared
// with == for membership and removal. zel::ArrayOfSimples<T> is the same array over plain
// types (ArrayOfSimples.h).
#pragma once

#include "platform/containers/ArrayStore.h"
#include "platform/containers/Counted.h"

namespace zel {

template <class T>
class ValueArray final : public ArrayStore<ValueArray<T>, T, const T&>,
                         public Counted<ValueArray<T>> {
 public:
  explicit ValueArray(uint32_t inRoom = ValueArray::kDefaultRoom)
      : ArrayStore<ValueArray<T>, T, const T&>(inRoom) {}

 private:
  friend class Counted<ValueArray<T>>;
  ~ValueArray() = default;
};

template <class T>
using ArrayOfClasses = ValueArray<T>;

}  // namespace zel
