// zel::ArrayOfPtrs<T*>: a counted array of plain pointers, compared by identity. Made owning,
// it deletes the objects it removes and those it still holds when it goes; otherwise it
// never touches them (lists of objects that remove themselves before they die).
#pragma once

#include <type_traits>

#include "platform/containers/ArrayStore.h"
#include "platform/containers/Counted.h"

namespace zel {

template <class P>
class ArrayOfPtrs final : public ArrayStore<ArrayOfPtrs<P>, P, const std::remove_pointer_t<P>*>,
                          public Counted<ArrayOfPtrs<P>> {
  static_assert(std::is_pointer_v<P>, "ArrayOfPtrs holds pointers: ArrayOfPtrs<T*>");
  using Store = ArrayStore<ArrayOfPtrs<P>, P, const std::remove_pointer_t<P>*>;

 public:
  explicit ArrayOfPtrs(uint32_t inRoom = Store::kDefaultRoom, bool inOwnsItems = false)
      : Store(inRoom), mOwnsItems(inOwnsItems) {}

  bool get_OwnsItems() const noexcept { return mOwnsItems; }

 private:
  friend class Counted<ArrayOfPtrs<P>>;
  friend Store;
  ~ArrayOfPtrs() { this->Clear(); }

  void Let(P& inItem) noexcept {
    if (mOwnsItems) delete inItem;
  }

  bool mOwnsItems;
};

}  // namespace zel
