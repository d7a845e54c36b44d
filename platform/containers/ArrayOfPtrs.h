// zel::ArrayOfPtrs<T*>: a counted array of plain pointers, compared by identity. Made owning,
// it deletes the objects it removes and those it still holds when it goes; otherwise it
// never touches them (lists of objects that remove themselves before they die).
#pragma once

#include <type_traits>
#include <vector>

#include "platform/containers/ArrayStore.h"
#include "platform/containers/Counted.h"

namespace zel {

template <class P>
class ArrayOfPtrs final : public ArrayStore<P>, public Counted<ArrayOfPtrs<P>> {
  static_assert(std::is_pointer_v<P>, "ArrayOfPtrs holds pointers: ArrayOfPtrs<T*>");

 public:
  explicit ArrayOfPtrs(uint32_t inRoom = ArrayStore<P>::kDefaultRoom, bool inOwnsItems = false)
      : ArrayStore<P>(inRoom), mOwnsItems(inOwnsItems) {}

  bool get_OwnsItems() const noexcept { return mOwnsItems; }

  int32_t IndexOf(const std::remove_pointer_t<P>* inItem) const {
    return this->FindFirst([&](P inHeld) { return inHeld == inItem; });
  }
  bool Include(const std::remove_pointer_t<P>* inItem) const { return IndexOf(inItem) >= 0; }
  // Removes the first element that is inItem (deleting it when owning); false when none.
  bool Remove(const std::remove_pointer_t<P>* inItem) {
    const int32_t at = IndexOf(inItem);
    if (at < 0) return false;
    RemoveAt(static_cast<uint32_t>(at));
    return true;
  }
  void RemoveAt(uint32_t inIndex) { Let(this->TakeAt(inIndex)); }
  void Clear() noexcept {
    for (P item : this->TakeAll()) Let(item);
  }

 private:
  friend class Counted<ArrayOfPtrs<P>>;
  ~ArrayOfPtrs() { Clear(); }

  void Let(P inItem) noexcept {
    if (mOwnsItems) delete inItem;
  }

  bool mOwnsItems;
};

}  // namespace zel
