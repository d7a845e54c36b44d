// zel::NotificationChannel: opening the second socket with system method 19 and awaiting its
// answer, starting the notification thread, and closing: the disconnect and an acknowledgement
// under way within one write bound, the shutdown that wakes the thread, the join, and only then
// the socket's close.
#include "runtime/notify/NotificationChannel.h"

#include <new>

#include "platform/records/NotificationQueue.h"
#include "platform/threads/Thread_Simple.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/INET_Addr.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/net/StreamDeadline.h"
#include "runtime/net/Time_Value.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

namespace {

constexpr uint32_t kDisconnect = 2;  // system method

}  // namespace

NotificationChannel::NotificationChannel() : mDecompressor(new ZipCompressor) {}

NotificationChannel::~NotificationChannel() { Close(false); }

bool NotificationChannel::Open(const Target& inTarget, const Session& inSession) {
  Close(false);  // a channel left from an earlier session
  // No receive time-out: the thread waits for the next notification as long as it takes.
  smart_ptr<I_IStream> stream(CreateSocketStream(0, kSocketWriteBuffer, false));
  if (!stream) throw std::bad_alloc();
  mStream = stream;
  mOutput = smart_ptr<I_OStream>(QueryAs<I_OStream>(stream.get()));
  mSession = inSession;
  mQueue.reset();
  mWriteBound = std::chrono::seconds(inTarget.connectTimeoutSeconds != 0 ? inTarget.connectTimeoutSeconds
                                                                         : kWriteBoundWithoutTimeout);
  mClosing = false;  // no thread runs: Close(false) above has joined it
  mHasStream.store(true);
  mOpen.store(true);

  const INET_Addr address(inTarget.host.c_str(), inTarget.port);
  const Time_Value timeout(inTarget.connectTimeoutSeconds, 0);
  SOCK_Stream& endpoint = *SocketEndpointOf(stream.get());
  if (SOCK_Connect(inTarget.tls, endpoint, address, &timeout) != 0) return false;
  // A port that takes the connection but drops it before answering gives no channel either;
  // nor does one that has not answered when the time-out has passed.
  try {
    endpoint.set_send_timeout(static_cast<unsigned>(mWriteBound.count()));
    PacketSnd request(mOutput.get(), mSession.connectionId, kOpenChannel, nullptr, nullptr,
                      mSession.protocolVersion, mSession.wideIds);
    request.Send();
    // One deadline for the whole answer: the socket has no per-wait bound (the thread waits
    // for notifications as long as it takes), and one would restart with every receive, so a
    // server that trickles its answer a byte at a time would hold the opening for ever.
    const StreamDeadline answerBound(*stream, Deadline::AfterSeconds(inTarget.connectTimeoutSeconds));
    PacketRcv reply(mStream.get(), nullptr, nullptr, mSession.wideIds);
    reply.Receive();
    return reply.get_Command() == kAcknowledgement;
  } catch (const xException&) {
    return false;
  }
}

void NotificationChannel::Start(smart_ptr<NotificationQueue> inQueue) {
  std::lock_guard<std::mutex> closer(mCloseLock);
  // A closer that came between Open and here has ended the channel: a thread started now
  // would never be joined, and would pass for a running channel at the next Open.
  if (!mOpen.load()) return;
  mQueue = std::move(inQueue);
  mReading.store(true);  // before the thread, which clears it when its loop ends
  mThread = std::make_unique<Thread_Simple>(&NotificationChannel::NotificationLoop, this);
  mRunning.store(true);
}

void NotificationChannel::Close(bool inNotifyServer) {
  std::lock_guard<std::mutex> closer(mCloseLock);
  if (!mOpen.load()) return;
  // One bound for the whole of Close's writing: an acknowledgement under way and the goodbye
  // share it, so that Close holds its callers' locks no longer than one write bound.
  const auto deadline = std::chrono::steady_clock::now() + mWriteBound;
  {
    std::lock_guard<std::mutex> writes(mWriteLock);
    mClosing = true;
  }
  SOCK_Stream& endpoint = *SocketEndpointOf(mStream.get());
  // The thread is not woken before the goodbye: a receive that fails marks the stream broken,
  // which would refuse the goodbye. A thread in its receive holds up nothing here, and one in
  // an acknowledgement's send cannot be woken without cutting its frame short.
  if (inNotifyServer) {
    std::unique_lock<std::mutex> writes(mWriteLock);
    // An acknowledgement under way is not cut into: the goodbye follows it when it ends within
    // the bound, and is sent in what is left of it. One still stuck then (a server that takes
    // nothing) is ended by the shutdown below, and the goodbye is left out.
    if (mWriteDone.wait_until(writes, deadline, [this] { return !mWriting; })) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      try {
        if (left.count() > 0) {
          endpoint.set_send_timeout_ms(static_cast<uint32_t>(left.count()));
          PacketSnd goodbye(mOutput.get(), mSession.connectionId, kDisconnect, nullptr, nullptr,
                            mSession.protocolVersion, mSession.wideIds);
          goodbye.Send();
        }
      } catch (const xException&) {
        // The server may have dropped the channel already, or stopped reading it.
      }
    }
  }
  // Both directions: this wakes the thread out of its receive or a send still blocked; the
  // descriptor stays open until the thread has been joined.
  endpoint.interrupt();
  if (mThread) {
    mThread->Join();
    mThread.reset();
  }
  mRunning.store(false);
  mQueue.reset();
  try {
    mStream->Close();
  } catch (const xException&) {
    // A failing linger still leaves the socket closed.
  }
  mOpen.store(false);
}

}  // namespace zel
