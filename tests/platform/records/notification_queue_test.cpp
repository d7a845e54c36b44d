// The notification queue: oldest first, a full queue drops its oldest and counts it, a waiting
// reader is woken by the writer of another thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/records/NotificationQueue.h"

namespace zel {
namespace {

// Checks the queue by event codes alone: Make builds a notification with empty texts, and Drain
// collects the codes that are left, which shows both what survived and in which order. The last
// test adds from a second thread while the first one waits.
smart_ptr<Notification> Make(uint32_t inCode) {
  return smart_ptr<Notification>(new Notification(inCode, String(), String()));
}

std::vector<uint32_t> Drain(NotificationQueue& ioQueue) {
  // Null marks the empty queue and ends the loop, so this relies on TakeNotification returning at
  // once instead of waiting.
  std::vector<uint32_t> codes;
  while (smart_ptr<Notification> next = ioQueue.TakeNotification()) codes.push_back(next->get_Code());
  return codes;
}

TEST(NotificationQueueTest, NotificationsLeaveInTheOrderTheyCame) {
  smart_ptr<NotificationQueue> queue(new NotificationQueue);
  EXPECT_EQ(queue->get_Capacity(), 1000u);
  EXPECT_EQ(queue->TakeNotification(), nullptr);
  for (uint32_t code : {1u, 2u, 3u}) queue->AddNotification(Make(code));
  queue->AddNotification(nullptr);  // ignored
  EXPECT_EQ(queue->get_Count(), 3u);
  EXPECT_EQ(Drain(*queue), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(queue->get_Count(), 0u);
}

TEST(NotificationQueueTest, AFullQueueDropsItsOldestAndCountsIt) {
  struct Case {
    uint32_t capacity;
    std::vector<uint32_t> left;
    uint64_t dropped;
  };
  // With capacity 3, adding 4 pushes out 1 and adding 5 pushes out 2, which leaves 3, 4, 5 and two
  // dropped. With capacity 0, codes 2 to 5 each push out the one before.
  const Case kCases[] = {{3, {3, 4, 5}, 2}, {5, {1, 2, 3, 4, 5}, 0}, {0, {5}, 4}};  // 0 holds one
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.capacity);
    smart_ptr<NotificationQueue> queue(new NotificationQueue(c.capacity));
    for (uint32_t code = 1; code <= 5; ++code) queue->AddNotification(Make(code));
    EXPECT_EQ(queue->get_DroppedCount(), c.dropped);
    EXPECT_EQ(Drain(*queue), c.left);
  }
}

TEST(NotificationQueueTest, AWaitingReaderTakesWhatAnotherThreadAdds) {
  smart_ptr<NotificationQueue> queue(new NotificationQueue);
  EXPECT_EQ(queue->WaitNotification(std::chrono::milliseconds(0)), nullptr);
  std::thread writer([&] { queue->AddNotification(Make(42)); });
  // The writer may add before or after this wait begins, and both orders must deliver. Ten seconds
  // is only the upper limit.
  smart_ptr<Notification> got = queue->WaitNotification(std::chrono::seconds(10));
  // The join comes before the fatal assertion, because returning with a joinable std::thread would
  // terminate the process.
  writer.join();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->get_Code(), 42u);
}

}  // namespace
}  // namespace zel
