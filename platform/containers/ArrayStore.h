// zel::ArrayStore: the ordered store behind every counted array of the runtime. It is made
// with room for 10 elements (or the room asked for) and doubles its room when an append finds
// it full. Positions count from 0. Membership and removal compare an element with a key by
// SameItem: equality for values, identity for pointers and counted references.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/SmartPtr.h"

namespace zel {

template <class T>
bool SameItem(const T& inHeld, const T& inKey) {
  return inHeld == inKey;
}
template <class T>
bool SameItem(const smart_ptr<T>& inHeld, const T* inKey) {
  return inHeld.get() == inKey;
}
template <class T>
bool SameItem(T* inHeld, const T* inKey) {
  return inHeld == inKey;
}

// Derived may declare Let(E&), called for each element the array lets go of.
template <class Derived, class E, class Key>
class ArrayStore {
 public:
  static constexpr uint32_t kDefaultRoom = 10;

  uint32_t get_Count() const noexcept { return static_cast<uint32_t>(mItems.size()); }
  uint32_t get_Capacity() const noexcept { return static_cast<uint32_t>(mItems.capacity()); }
  bool get_IsEmpty() const noexcept { return mItems.empty(); }

  // Unchecked access; at() raises std::out_of_range for a position at or past the count.
  const E& operator[](uint32_t inIndex) const noexcept { return mItems[inIndex]; }
  E& operator[](uint32_t inIndex) noexcept { return mItems[inIndex]; }
  const E& at(uint32_t inIndex) const { return mItems.at(inIndex); }
  E& at(uint32_t inIndex) { return mItems.at(inIndex); }

  auto begin() const noexcept { return mItems.begin(); }
  auto end() const noexcept { return mItems.end(); }
  auto begin() noexcept { return mItems.begin(); }
  auto end() noexcept { return mItems.end(); }

  void Append(E inItem) {
    MakeRoomForOne();
    mItems.push_back(std::move(inItem));
  }
  // A position past the count appends.
  void Insert(uint32_t inIndex, E inItem) {
    MakeRoomForOne();
    const auto at = inIndex < mItems.size() ? mItems.begin() + inIndex : mItems.end();
    mItems.insert(at, std::move(inItem));
  }

  // The position of the first element that is inKey, or -1.
  int32_t IndexOf(Key inKey) const {
    for (uint32_t i = 0; i < mItems.size(); ++i) {
      if (SameItem(mItems[i], inKey)) return static_cast<int32_t>(i);
    }
    return -1;
  }
  bool Include(Key inKey) const { return IndexOf(inKey) >= 0; }
  // Removes the first element that is inKey; false when there is none.
  bool Remove(Key inKey) {
    const int32_t at = IndexOf(inKey);
    if (at < 0) return false;
    RemoveAt(static_cast<uint32_t>(at));
    return true;
  }
  void RemoveAt(uint32_t inIndex) {
    if (inIndex >= mItems.size()) throw std::out_of_range("array position");
    E taken = std::move(mItems[inIndex]);
    mItems.erase(mItems.begin() + inIndex);
    static_cast<Derived*>(this)->Let(taken);
  }
  void Clear() noexcept {
    std::vector<E> taken = std::exchange(mItems, {});
    for (E& item : taken) static_cast<Derived*>(this)->Let(item);
  }

 protected:
  explicit ArrayStore(uint32_t inRoom) { mItems.reserve(inRoom); }
  ~ArrayStore() = default;

  void Let(E& /*inItem*/) noexcept {}  // the element's own destructor lets it go

 private:
  void MakeRoomForOne() {
    if (mItems.size() < mItems.capacity()) return;
    mItems.reserve(mItems.capacity() == 0 ? kDefaultRoom : mItems.capacity() * 2);
  }

  std::vector<E> mItems;
};

}  // namespace zel
