// zel::Thread_Mutex_Win: the recursive lock of every object, with the depth counter that lets
// a holder release every level and take them back to the same depth.
//
// The depth is raised after entering and lowered before leaving, so only the owning thread
// ever reads or writes it.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/core/Export.h"
#include "platform/core/Noncopyable.h"

namespace zel {

class OSTRANA_EXPORT Thread_Mutex_Win : noncopyable {
 public:
  void Enter() {
    mMutex.lock();
    ++mDepth;
  }
  bool TryEnter() {
    if (!mMutex.try_lock()) return false;
    ++mDepth;
    return true;
  }
  void Leave() {
    --mDepth;
    mMutex.unlock();
  }
  // Leaves every level the calling thread holds; returns how many there were.
  uint32_t ReleaseAll() {
    const uint32_t depth = mDepth;
    for (uint32_t i = 0; i < depth; ++i) Leave();
    return depth;
  }
  // Takes the lock back to the depth ReleaseAll returned.
  void Reacquire(uint32_t inDepth) {
    for (uint32_t i = 0; i < inDepth; ++i) Enter();
  }
  // Only meaningful on the owning thread.
  uint32_t Depth() const { return mDepth; }

 private:
  std::recursive_mutex mMutex;
  uint32_t mDepth = 0;
};

// Holds one level of a lock for a scope.
class MutexLock : noncopyable {
 public:
  explicit MutexLock(Thread_Mutex_Win& inMutex) : mMutex(inMutex) { mMutex.Enter(); }
  ~MutexLock() { mMutex.Leave(); }

 private:
  Thread_Mutex_Win& mMutex;
};

// Releases every level of a held lock for a scope and takes them back when the scope ends,
// also when it ends by an exception. A null lock does nothing.
class ReleaseAllLevels : noncopyable {
 public:
  explicit ReleaseAllLevels(Thread_Mutex_Win* inMutex)
      : mMutex(inMutex), mDepth(inMutex ? inMutex->ReleaseAll() : 0) {}
  ~ReleaseAllLevels() {
    if (mMutex) mMutex->Reacquire(mDepth);
  }
  uint32_t Depth() const { return mDepth; }

 private:
  Thread_Mutex_Win* mMutex;
  uint32_t mDepth;
};

// The unwinding step of a remote call: lowers the depth and leaves the lock once. Takes the
// variable that holds the lock, as a cleanup handler is given it; a null lock does nothing.
inline void UnlockMutex(Thread_Mutex_Win** inMutex) {
  if (inMutex != nullptr && *inMutex != nullptr) (*inMutex)->Leave();
}
// Takes back the levels a full release left (the depth ReleaseAll returned).
inline void RelockMutex(Thread_Mutex_Win* inMutex, uint32_t inDepth) {
  if (inMutex) inMutex->Reacquire(inDepth);
}

}  // namespace zel
