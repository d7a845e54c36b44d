// The connection's side of the notification channel: its start at the end of Open, its stop at
// the start of Close, the notification center and queue.
//
// The channel itself (system method 19 on a second, plain socket, and the thread that reads
// it) is not offered yet: a connection that asked for notifications fails to open, closed,
// with zel::xFeatureError 0xA000, and the center and queue slots raise the same error.
#include "platform/threads/Thread_Simple.h"
#include "runtime/connection/Connection.h"
#include "runtime/connection/Errors.h"
#include "runtime/connection/ProcessLocks.h"

namespace zel {

namespace {

constexpr const char* kNoNotifications = "Notifications are not offered by this client";

// The levels of a lock that the calling thread holds: 0 when it holds none, also when another
// thread holds the lock (TryEnter only succeeds for a free lock or its own holder).
uint32_t LevelsHeldHere(Thread_Mutex_Win& inLock) {
  if (!inLock.TryEnter()) return 0;
  const uint32_t held = inLock.Depth() - 1;
  inLock.Leave();
  return held;
}

}  // namespace

smart_ptr<I_NotificationCenter> OC_Connection::GetNotificationCenter() {
  throw xFeatureError(err::kFeature, kNoNotifications);
}

smart_ptr<NotificationQueue> OC_Connection::GetNotificationQueue() {
  throw xFeatureError(err::kFeature, kNoNotifications);
}

// Open's last step: with notifications wanted, a session and a port, and no thread yet, the
// channel is opened and its thread started.
void OC_Connection::StartNotifications() {
  if (!mNotificationsWanted || mConnectionId.load() == 0 || mNotificationPort.load() == 0 ||
      mNotificationThread != nullptr) {
    return;
  }
  Close(false);
  throw xFeatureError(err::kFeature, kNoNotifications);
}

// Close's first step. The thread is taken out of its field under sNetworkLock, so that of two
// threads closing at once only one joins and deletes it; the join itself runs outside the locks.
void OC_Connection::StopNotifications(bool /*inNotifyServer*/) {
  if (!mNotificationsWanted) return;
  Thread_Simple* thread = nullptr;
  {
    MutexLock network(sNetworkLock());
    thread = std::exchange(mNotificationThread, nullptr);
  }
  if (thread == nullptr) return;
  JoinOutsideLocks(*thread);
  delete thread;
}

// The notification thread takes the connection lock and sNetworkLock while it works, so a
// caller that holds either (ThrowError and Open close the session holding them) gives up every
// level for the wait and takes them back afterwards, in lock order.
void OC_Connection::JoinOutsideLocks(Thread_Simple& inThread) {
  ReleaseAllLevels network(LevelsHeldHere(sNetworkLock()) != 0 ? &sNetworkLock() : nullptr);
  ReleaseAllLevels connection(LevelsHeldHere(mLock) != 0 ? &mLock : nullptr);
  inThread.Join();
}

}  // namespace zel
