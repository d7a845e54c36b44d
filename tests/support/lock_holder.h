// zel::test::LockHolder: holds a lock on a thread of its own, from the constructor (which returns
// once the lock is held) until Release or the destructor, for the tests of what waits for the
// lock and what does not. The holder lets go by itself after 10 s, so no test hangs on it.
#pragma once

#include <chrono>
#include <future>
#include <thread>

#include "platform/core/Mutex.h"
#include "platform/core/Noncopyable.h"

namespace zel::test {

class LockHolder : noncopyable {
 public:
  explicit LockHolder(Thread_Mutex_Win& inLock)
      : mThread([this, &inLock] {
          MutexLock hold(inLock);
          mHeld.set_value();
          mRelease.get_future().wait_for(std::chrono::seconds(10));
        }) {
    mHeld.get_future().wait();
  }
  ~LockHolder() { Release(); }

  // Lets the lock go and waits for the holder's thread to end.
  void Release() {
    if (!mThread.joinable()) return;
    mRelease.set_value();
    mThread.join();
  }

 private:
  std::promise<void> mHeld;
  std::promise<void> mRelease;
  std::thread mThread;
};

}  // namespace zel::test
