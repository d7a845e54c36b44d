// The location spy and the lock probe.
#include "tests/support/spy_location.h"

#include <future>

namespace zel::test {

// Records whether a lock is free at each request for a path. The probe tries the lock on another
// thread, so a lock the caller holds counts as held even if its owner could enter it again;
// without std::launch::async the call might be deferred and run on the caller's thread.
bool FreeForOtherThreads(Thread_Mutex_Win* inLock) {
  return std::async(std::launch::async, [inLock] {
           if (!inLock->TryEnter()) return false;
           inLock->Leave();
           return true;
         }).get();
}

const INTERFACE_ITEM SpyLocation::sInterfaces[] = {
    {I_Location::kInterfaceId, &InterfaceCast<SpyLocation, I_Location>},
    {0, nullptr},
};

SpyLocation::SpyLocation(const std::string& inPath, Thread_Mutex_Win* inLock)
    : mLocation(new Location(String::FromUtf8(inPath))), mLock(inLock) {}

const String& SpyLocation::get_Path() const {
  mStates.push_back(FreeForOtherThreads(mLock) ? "free" : "held");
  return mLocation->get_Path();
}

std::vector<std::string> SpyLocation::TakeLockStates() const {
  std::vector<std::string> states;
  // Swapping leaves mStates empty, so the next call reports just later requests.
  states.swap(mStates);
  return states;
}

}  // namespace zel::test
