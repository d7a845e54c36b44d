// The process-wide locks, made when the library is loaded. Lock order wherever several are
// held: packet cache, then a connection's lock, then sNetworkLock, then a registry's lock.
#pragma once

#include "platform/core/Mutex.h"

namespace zel {

Thread_Mutex_Win& sInitLock();     // start and stop
Thread_Mutex_Win& sNetworkLock();  // closing, error raising, notification channel, server probe
Thread_Mutex_Win& sBonjourLock();  // DNS-SD state
Thread_Mutex_Win& sSSLLock();      // TLS library initialisation and context creation

}  // namespace zel
