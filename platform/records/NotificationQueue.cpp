// zel::NotificationQueue: appending, taking and waiting under the queue's own lock.
#include "platform/records/NotificationQueue.h"

#include <utility>

namespace zel {

// Passes notifications from writers to readers through a bounded deque guarded by one mutex.
// Adding drops the front item when full, then signals a waiting reader; both ways of taking share
// TakeLocked. Capacity is at least 1, so a full queue has a front item to drop.
NotificationQueue::NotificationQueue(uint32_t inCapacity)
    : mCapacity(inCapacity == 0 ? 1 : inCapacity) {}

void NotificationQueue::AddNotification(smart_ptr<Notification> inNotification) {
  if (!inNotification) return;
  smart_ptr<Notification> dropped;  // let go after the lock, not under it
  {
    std::lock_guard<std::mutex> hold(mLock);
    if (mItems.size() >= mCapacity) {
      dropped = std::move(mItems.front());
      mItems.pop_front();
      ++mDropped;
    }
    mItems.push_back(std::move(inNotification));
  }
  // Signalled after the lock is released, so the woken reader need not block on it.
  mArrived.notify_one();
}

// The caller must hold mLock; std::mutex cannot be locked again by its owner.
smart_ptr<Notification> NotificationQueue::TakeLocked() {
  if (mItems.empty()) return nullptr;
  smart_ptr<Notification> first = std::move(mItems.front());
  mItems.pop_front();
  return first;
}

smart_ptr<Notification> NotificationQueue::TakeNotification() {
  std::lock_guard<std::mutex> hold(mLock);
  return TakeLocked();
}

smart_ptr<Notification> NotificationQueue::WaitNotification(std::chrono::milliseconds inWait) {
  std::unique_lock<std::mutex> hold(mLock);
  // The predicate guards against spurious wakeups. After a timeout TakeLocked finds the queue
  // empty and returns null.
  mArrived.wait_for(hold, inWait, [this] { return !mItems.empty(); });
  return TakeLocked();
}

uint32_t NotificationQueue::get_Count() const {
  std::lock_guard<std::mutex> hold(mLock);
  return static_cast<uint32_t>(mItems.size());
}

uint64_t NotificationQueue::get_DroppedCount() const {
  std::lock_guard<std::mutex> hold(mLock);
  return mDropped;
}

}  // namespace zel
