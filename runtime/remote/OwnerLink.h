// zel::OwnerLink<Owner>: the link from a child proxy to the owner that made it (a cursor to
// its statement), where the owner holds the child but the child holds no reference back.
//
// The link is a small counted block that both share. The owner clears it under the block's
// mutex before it tears down; the child never calls the owner through a plain pointer, but
// takes a counted reference through the block first, and gets one only while the link is not
// cleared and the owner's count is above 0. So a child never calls an owner that is being
// destroyed, on whatever thread the owner's last reference goes. Lock order: the connection
// lock, then the block.
#pragma once

#include <mutex>

#include "platform/containers/Counted.h"
#include "platform/core/SmartPtr.h"

namespace zel {

// Owner: a class with AddRefIfLive() (every proxy's connectable part has it); Interface: the
// counted interface of it that the child calls.
template <class Owner, class Interface>
class OwnerLink final : public Counted<OwnerLink<Owner, Interface>> {
 public:
  explicit OwnerLink(Owner* inOwner) noexcept : mOwner(inOwner) {}

  // The owner with one reference for the caller; null once cleared, or while the owner's last
  // reference is being released.
  smart_ptr<Interface> Lock() const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    if (mOwner == nullptr || !mOwner->AddRefIfLive()) return nullptr;
    return smart_ptr<Interface>::Adopt(static_cast<Interface*>(mOwner));
  }

  // Whether the link still names its owner (it may be going all the same: use Lock to call).
  bool IsLinked() const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    return mOwner != nullptr;
  }

  // Whether the link names this owner.
  bool Names(const Owner* inOwner) const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    return mOwner != nullptr && mOwner == inOwner;
  }

  // Forgets the owner; waits for a Lock in progress on another thread.
  void Clear() noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    mOwner = nullptr;
  }

 private:
  friend class Counted<OwnerLink<Owner, Interface>>;
  ~OwnerLink() = default;

  mutable std::mutex mMutex;
  Owner* mOwner;  // not counted; null once cleared
};

}  // namespace zel
