// zel::NotificationChannel: a connection's second, always plain socket to the server's
// notification port, and the thread that reads the notifications pushed on it and appends them
// to the connection's notification queue.
//
// The channel is opened by system method 19 on the new socket (answered with 79). From then on
// the thread alone reads the socket: frames of code 84 carry one notification, frames of code
// 85 a list of them, and each of those is acknowledged (code 79, header level 0x300) when the
// session's protocol level is at least 0x378; frames of any other code are dropped. The thread
// takes no lock of the connection, so a closer that holds the connection lock or sNetworkLock
// may join it. The acknowledgements and the closer's disconnect go out one at a time (an
// acknowledgement is sent with a flag set under a small lock of the channel, never with the
// lock held), each bounded by the write bound, so that a server that stops reading cannot
// hold the thread or a closer for ever.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/compress/ZipCompressor.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/streams/Stream.h"

namespace zel {

class NotificationQueue;
class PacketRcv;
class Thread_Simple;

class NotificationChannel : noncopyable {
 public:
  static constexpr uint32_t kOpenChannel = 19;    // system method, on the notification socket
  static constexpr uint32_t kOneNotification = 84;
  static constexpr uint32_t kNotificationList = 85;
  static constexpr uint32_t kAcknowledgement = 79;
  static constexpr uint16_t kAcknowledgedFrom = 0x378;   // 888
  static constexpr uint16_t kAcknowledgementLevel = 0x300;
  // The bound of one write on the socket when the connection has no time-out of its own (0).
  static constexpr uint16_t kWriteBoundWithoutTimeout = 5;

  // Where the channel connects, and the session it belongs to.
  struct Target {
    std::string host;
    uint16_t port = 0;
    // The connection's time-out: it bounds the connect, the wait for the answer as a whole
    // (none when it is 0, as for the connection's own reads), and each write on the socket
    // (kWriteBoundWithoutTimeout when it is 0).
    uint16_t connectTimeoutSeconds = 0;
    bool tls = false;  // the session's flag: the channel itself is plain whatever it says
  };
  struct Session {
    uint64_t connectionId = 0;
    uint16_t protocolVersion = 0;
    bool wideIds = false;
  };

  NotificationChannel();
  // Closes a channel still open, without a disconnect.
  ~NotificationChannel();

  // Connects a new plain socket and asks the server for the channel. False when the connect
  // fails, or the server answers with anything but 79, closes first or has not sent its whole
  // answer when the time-out has passed (one deadline for the answer, however it trickles in);
  // the socket stays for Close. Only while no thread runs (IsRunning false).
  bool Open(const Target& inTarget, const Session& inSession);
  // Starts the thread; every notification it reads is appended to the queue. A channel closed
  // since its Open starts none.
  void Start(smart_ptr<NotificationQueue> inQueue);

  // Ends the channel: no acknowledgement is begun from here on. With inNotifyServer a
  // disconnect (system method 2 at the session's level) goes out on the notification socket
  // once an acknowledgement under way has ended; the two share one write bound, and a
  // disconnect that cannot go out within it is left out, unreported. Then the socket is shut
  // down, which wakes the thread out of its receive or a send still blocked, the thread joined
  // and the socket closed. So Close returns within about one write bound (and the socket's
  // linger) whatever the server does. Several closers may call it at once: one joins, the
  // others wait for it. The closed stream stays until the next Open.
  void Close(bool inNotifyServer);

  // A stream exists, open or closed (the connection's settings stay fixed while it does).
  bool HasStream() const noexcept { return mHasStream.load(); }
  bool IsOpen() const noexcept { return mOpen.load(); }
  bool IsRunning() const noexcept { return mRunning.load(); }
  // The thread is in its loop: false again once its socket was closed, dropped or broken.
  bool IsReading() const noexcept { return mReading.load(); }

 private:
  // The thread's body and its steps (NotificationThread.cpp).
  static uint32_t NotificationLoop(void* inChannel);
  void ReadUntilClosed();
  void HandOver(PacketRcv& inFrame);
  void AcknowledgeNotification();
  void EndWrite() noexcept;

  smart_ptr<I_IStream> mStream;
  smart_ptr<I_OStream> mOutput;  // the same stream's writing side
  Session mSession;
  // The thread's own decompressor: the session's belongs to whoever holds the connection lock.
  smart_ptr<ZipCompressor> mDecompressor;
  smart_ptr<NotificationQueue> mQueue;  // the connection's
  std::unique_ptr<Thread_Simple> mThread;
  std::chrono::seconds mWriteBound{kWriteBoundWithoutTimeout};

  // One frame at a time on the socket. An acknowledgement goes out with mWriting set rather
  // than with the lock held, so that a closer can wait for it with a bound.
  std::mutex mWriteLock;
  std::condition_variable mWriteDone;
  bool mWriting = false;  // under mWriteLock
  bool mClosing = false;  // under mWriteLock: no acknowledgement is begun once it is set
  std::mutex mCloseLock;  // one closer at a time
  std::atomic<bool> mHasStream{false};
  std::atomic<bool> mOpen{false};
  std::atomic<bool> mRunning{false};
  std::atomic<bool> mReading{false};
};

}  // namespace zel
