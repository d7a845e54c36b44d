// zel::NotificationQueue: the counted queue into which a connection's notification thread
// appends what the server pushes and from which the application takes it, oldest first.
//
// The queue has its own lock; it never waits for anything while holding it. It holds at most
// its capacity: a notification added to a full queue makes room by dropping the oldest one,
// and the queue counts what it dropped, so that the application can tell it fell behind.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/containers/Counted.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/records/Notification.h"

namespace zel {

class OSTRANA_EXPORT NotificationQueue final : public Counted<NotificationQueue> {
 public:
  static constexpr uint32_t kDefaultCapacity = 1000;

  // A capacity of 0 is taken as 1.
  explicit NotificationQueue(uint32_t inCapacity = kDefaultCapacity);

  // Appends at the end and wakes a waiting reader; a null notification is ignored.
  void AddNotification(smart_ptr<Notification> inNotification);
  // The oldest notification, taken out of the queue; null when the queue is empty.
  smart_ptr<Notification> TakeNotification();
  // As TakeNotification, waiting up to inWait for a notification to arrive.
  smart_ptr<Notification> WaitNotification(std::chrono::milliseconds inWait);

  uint32_t get_Count() const;
  uint32_t get_Capacity() const noexcept { return mCapacity; }
  // How many notifications a full queue dropped to make room, since it was made.
  uint64_t get_DroppedCount() const;

 private:
  friend class Counted<NotificationQueue>;
  ~NotificationQueue() = default;

  smart_ptr<Notification> TakeLocked();

  const uint32_t mCapacity;
  mutable std::mutex mLock;
  std::condition_variable mArrived;
  std::deque<smart_ptr<Notification>> mItems;
  uint64_t mDropped = 0;
};

}  // namespace zel
