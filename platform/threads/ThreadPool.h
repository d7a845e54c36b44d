// zel::ThreadPool, the shared runtime's pool of worker threads, and zel::gpThreadPool, the one
// pool of the process that the library's first start makes and its last stop destroys.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Export.h"
#include "platform/core/Noncopyable.h"

namespace zel {

class OSTRANA_EXPORT ThreadPool : noncopyable {
 public:
  // Starts the threads at once; a count below 1 starts one.
  explicit ThreadPool(int inThreadCount);
  // Runs the tasks still queued, then ends and joins every thread.
  ~ThreadPool();

  // Queues a task for the next free thread. A task that throws ends only itself.
  void Post(std::function<void()> inTask);

  int get_ThreadCount() const noexcept { return static_cast<int>(mThreads.size()); }

 private:
  void Work() noexcept;

  std::mutex mLock;
  std::condition_variable mWake;
  std::deque<std::function<void()>> mTasks;
  bool mStopping = false;
  std::vector<std::thread> mThreads;
};

// Null while the library is not started.
OSTRANA_EXPORT extern ThreadPool* gpThreadPool;

}  // namespace zel
