// The thread pool runs what it is given and ends cleanly; a simple thread runs and is joined.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>

#include "platform/threads/ThreadPool.h"
#include "platform/threads/Thread_Simple.h"

namespace zel {
namespace {

TEST(ThreadPool, RunsEveryTaskAndSurvivesOneThatThrows) {
  std::atomic<int> ran{0};
  {
    ThreadPool pool(3);
    EXPECT_EQ(pool.get_ThreadCount(), 3);
    pool.Post([] { throw std::runtime_error("a failing task"); });
    for (int i = 0; i < 100; ++i) pool.Post([&ran] { ++ran; });
  }  // the destructor runs what is queued, then joins
  EXPECT_EQ(ran.load(), 100);
}

TEST(ThreadPool, ACountBelowOneStillMakesOneThread) {
  ThreadPool pool(0);
  EXPECT_EQ(pool.get_ThreadCount(), 1);
  std::promise<void> done;
  pool.Post([&done] { done.set_value(); });
  EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

uint32_t CountUp(void* inCounter) {
  ++*static_cast<std::atomic<int>*>(inCounter);
  return 0;
}

uint32_t Throws(void*) { throw std::runtime_error("thread entry"); }

TEST(Thread_Simple, RunsItsEntryOnceAndJoinsOnceEvenWhenTheEntryThrows) {
  std::atomic<int> counter{0};
  {
    Thread_Simple thread(&CountUp, &counter);
    thread.Join();
    EXPECT_EQ(counter.load(), 1);
    EXPECT_FALSE(thread.IsCurrent());
    thread.Join();  // a second join does nothing
  }
  Thread_Simple failing(&Throws, nullptr);
  failing.Join();  // the exception stayed on its thread
}

}  // namespace
}  // namespace zel
