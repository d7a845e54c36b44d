// zel::ArrayStore<E>: the ordered store behind every counted array of the runtime. It is made
// with room for 10 elements (or the room asked for) and doubles its room when an append finds
// it full. Positions count from 0.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zel {

template <class E>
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

 protected:
  explicit ArrayStore(uint32_t inRoom) { mItems.reserve(inRoom); }
  ~ArrayStore() = default;

  // Takes the element out of the store and hands it back (the caller lets it go).
  E TakeAt(uint32_t inIndex) {
    if (inIndex >= mItems.size()) throw std::out_of_range("array position");
    E taken = std::move(mItems[inIndex]);
    mItems.erase(mItems.begin() + inIndex);
    return taken;
  }
  std::vector<E> TakeAll() noexcept { return std::exchange(mItems, {}); }

  template <class Match>
  int32_t FindFirst(Match inMatch) const {
    for (uint32_t i = 0; i < mItems.size(); ++i) {
      if (inMatch(mItems[i])) return static_cast<int32_t>(i);
    }
    return -1;
  }

 private:
  void MakeRoomForOne() {
    if (mItems.size() < mItems.capacity()) return;
    mItems.reserve(mItems.capacity() == 0 ? kDefaultRoom : mItems.capacity() * 2);
  }

  std::vector<E> mItems;
};

}  // namespace zel
