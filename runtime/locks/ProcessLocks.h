// The process-wide locks, made when the library is loaded. Lock order wherever several are
// held: packet cache, then a connection's lock, then sNetworkLock, then a registry's lock.
#pragma once

#include "platform/core/Mutex.h"

namespace zel {

Thread_Mutex_Win& sInitLock();     // start and stop
// Closing, error raising, the notification channel, the server probe and the first making of
// a connection's SQL connection.
Thread_Mutex_Win& sNetworkLock();
Thread_Mutex_Win& sBonjourLock();  // DNS-SD state
Thread_Mutex_Win& sSSLLock();      // TLS library initialisation and context creation

}  // namespace zel
