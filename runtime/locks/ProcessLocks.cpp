// The process-wide locks: namespace-scope objects, so they exist once the library is loaded.
#include "runtime/locks/ProcessLocks.h"

namespace zel {

namespace {
Thread_Mutex_Win gInitLock;
Thread_Mutex_Win gNetworkLock;
Thread_Mutex_Win gBonjourLock;
Thread_Mutex_Win gSSLLock;
}  // namespace

Thread_Mutex_Win& sInitLock() { return gInitLock; }
Thread_Mutex_Win& sNetworkLock() { return gNetworkLock; }
Thread_Mutex_Win& sBonjourLock() { return gBonjourLock; }
Thread_Mutex_Win& sSSLLock() { return gSSLLock; }

}  // namespace zel
