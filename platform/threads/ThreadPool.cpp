// The pool's threads take tasks from one queue until the pool is destroyed.
#include "platform/threads/ThreadPool.h"

namespace zel {

ThreadPool* gpThreadPool = nullptr;

ThreadPool::ThreadPool(int inThreadCount) {
  const int count = inThreadCount < 1 ? 1 : inThreadCount;
  mThreads.reserve(static_cast<size_t>(count));
  try {
    for (int i = 0; i < count; ++i) mThreads.emplace_back([this] { Work(); });
  } catch (...) {
    {
      std::lock_guard<std::mutex> guard(mLock);
      mStopping = true;
    }
    mWake.notify_all();
    for (std::thread& thread : mThreads) thread.join();
    throw;
  }
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard<std::mutex> guard(mLock);
    mStopping = true;
  }
  mWake.notify_all();
  for (std::thread& thread : mThreads) {
    if (thread.joinable()) thread.join();
  }
}

void ThreadPool::Post(std::function<void()> inTask) {
  {
    std::lock_guard<std::mutex> guard(mLock);
    mTasks.push_back(std::move(inTask));
  }
  mWake.notify_one();
}

void ThreadPool::Work() noexcept {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> guard(mLock);
      mWake.wait(guard, [this] { return mStopping || !mTasks.empty(); });
      if (mTasks.empty()) return;  // stopping, and nothing left to run
      task = std::move(mTasks.front());
      mTasks.pop_front();
    }
    try {
      task();
    } catch (...) {
      // A thread entry point: a failing task must not end the process.
    }
  }
}

}  // namespace zel
