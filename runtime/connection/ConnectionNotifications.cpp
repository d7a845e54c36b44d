// The connection's side of the notification channel: its start at the end of Open, its stop at
// the start of Close, and the notification center and queue of the session.
#include "runtime/connection/Connection.h"
#include "runtime/connection/ConnectionSupport.h"
#include "runtime/errors/Errors.h"
#include "runtime/notify/NotificationCenter.h"
#include "runtime/locks/ProcessLocks.h"

namespace zel {

namespace {

OC_NotificationCenter& CenterOf(const smart_ptr<I_NotificationCenter>& inCenter) {
  return static_cast<OC_NotificationCenter&>(*inCenter);
}

}  // namespace

smart_ptr<I_NotificationCenter> OC_Connection::GetNotificationCenter() {
  MutexLock connection(mLock);
  MutexLock network(sNetworkLock());
  if (!mNotificationCenter) {
    mNotificationCenter = smart_ptr<I_NotificationCenter>(MakeNotificationCenterProxy(this));
  }
  return mNotificationCenter;
}

smart_ptr<NotificationQueue> OC_Connection::GetNotificationQueue() {
  MutexLock network(sNetworkLock());
  if (!mNotificationQueue) {
    mNotificationQueue = smart_ptr<NotificationQueue>(
        new NotificationQueue(NotificationQueue::kDefaultCapacity));
  }
  return mNotificationQueue;
}

// Open's last step, under the connection lock: with notifications wanted, a session and a
// port, and no thread yet, the channel is opened; the queue is made before the thread starts,
// so that the thread never needs a lock of the connection. A channel that cannot be had closes
// the session with the error naming the port. A center the server refuses does not fail Open:
// the session opens without one, the thread fills the queue all the same, and the next
// GetNotificationCenter asks the server again (and raises its error when it refuses again).
void OC_Connection::StartNotifications() {
  const uint16_t port = mNotificationPort.load();
  if (!mNotificationsWanted || mConnectionId.load() == 0 || port == 0 ||
      mNotificationChannel.IsRunning()) {
    return;
  }
  {
    MutexLock network(sNetworkLock());
    mNotificationPortTried = port;
    const NotificationChannel::Target target{HostText(mHost), port, mTimeoutSeconds, mUseSSL};
    const NotificationChannel::Session session{mConnectionId.load(), get_ProtocolVersion(), mWideIds};
    if (!mNotificationChannel.Open(target, session)) {
      CloseNotificationChannel(false);
      ThrowError(kErrorNotificationPort, nullptr);
    }
  }
  smart_ptr<NotificationQueue> queue;
  try {
    queue = GetNotificationQueue();
    GetNotificationCenter();
  } catch (const xConnectionError& refusal) {
    // The server's error names this connection (ThrowError kind 3) and leaves the session in
    // step; anything else (a malformed reply, a broken socket) closes it as before.
    if (refusal.get_Connection() != this) {
      Close(false);
      throw;
    }
  } catch (...) {
    Close(false);
    throw;
  }
  mNotificationChannel.Start(std::move(queue));
}

// Under sNetworkLock: the disconnect when asked, the socket closed, the thread joined (it
// needs no lock, so holding this one is safe), and the port forgotten.
void OC_Connection::CloseNotificationChannel(bool inNotifyServer) {
  MutexLock network(sNetworkLock());
  mNotificationChannel.Close(inNotifyServer);
  mNotificationPort.store(0);
}

// Close's first step, under the connection lock and sNetworkLock, in the same hold as the
// session's close: the channel ends and its thread with it, so that nothing is appended after
// Close returns; then the center is detached and dropped, so that a reopened session makes a
// new one instead of keeping one bound to the closed socket. An Open, which holds the
// connection lock throughout, is never half-way through starting a channel here, and no
// GetNotificationCenter comes between the detach and the session's close. Holding both locks
// while the thread is joined is safe: the thread takes neither, and the channel's Close is
// bounded whatever the server does.
void OC_Connection::StopNotifications(bool inNotifyServer) {
  if (mNotificationChannel.IsOpen()) CloseNotificationChannel(inNotifyServer);
  if (mNotificationCenter) {
    CenterOf(mNotificationCenter).DetachConnection();
    mNotificationCenter.reset();
  }
}

}  // namespace zel
