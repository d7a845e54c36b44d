// The notification thread of a channel: it reads frame after frame from the notification
// socket, appends the notifications of codes 84 and 85 to the connection's queue, acknowledges
// them, and ends as soon as the socket is closed, dropped by the server or broken.
#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/records/Notification.h"
#include "platform/records/NotificationQueue.h"
#include "runtime/errors/Errors.h"
#include "runtime/notify/NotificationChannel.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

uint32_t NotificationChannel::NotificationLoop(void* inChannel) {
  auto* channel = static_cast<NotificationChannel*>(inChannel);
  try {
    channel->ReadUntilClosed();
  } catch (...) {
    // Nothing leaves a thread of the library; the channel just stops reading.
  }
  channel->mReading.store(false);
  return 0;
}

// A frame that cannot be received leaves nothing more to read: the socket was closed by Close,
// dropped by the server, or broken by a malformed frame or an acknowledgement that could not
// go out. A frame whose notifications cannot
// be read is dropped whole, unacknowledged, and the next one is read.
void NotificationChannel::ReadUntilClosed() {
  for (;;) {
    PacketRcv frame(mStream.get(), nullptr, mDecompressor, mSession.wideIds);
    try {
      frame.Receive();
    } catch (const xException&) {
      return;
    }
    try {
      HandOver(frame);
    } catch (const xException&) {
      // The next frame is read.
    }
    // Frames that arrived before a closer shut the receiving side down would still be read:
    // the thread ends at once instead.
    std::lock_guard<std::mutex> writes(mWriteLock);
    if (mClosing) return;
  }
}

// Code 84: one notification; code 85: u32 count, then that many notifications, appended in
// list order once the whole list has been read. Other codes are dropped unacknowledged. The
// queue is the connection's own, so nothing is lost when the session has no center.
void NotificationChannel::HandOver(PacketRcv& inFrame) {
  switch (inFrame.get_Command()) {
    case kOneNotification: {
      smart_ptr<Notification> notification;
      ReadNotification(&inFrame, notification);
      mQueue->AddNotification(std::move(notification));
      break;
    }
    case kNotificationList: {
      smart_ptr<ArrayOfSmartPtrs<Notification>> list;
      ReadNotificationArray(&inFrame, list);
      if (list) {
        for (const smart_ptr<Notification>& notification : *list) mQueue->AddNotification(notification);
      }
      break;
    }
    default:
      return;
  }
  AcknowledgeNotification();
}

// From level 0x378: code 79 to the low 32 bits of the connection id, header level 0x300, no
// parameters, no reply. None is begun once a closer has started; its send is bounded by the
// socket's send time-out (the write bound), and one that times out breaks the stream, which
// ends the thread.
void NotificationChannel::AcknowledgeNotification() {
  if (mSession.protocolVersion < kAcknowledgedFrom) return;
  {
    std::lock_guard<std::mutex> writes(mWriteLock);
    if (mClosing) return;
    mWriting = true;
  }
  try {
    PacketSnd ack(mOutput.get(), static_cast<uint32_t>(mSession.connectionId), kAcknowledgement,
                  nullptr, nullptr, kAcknowledgementLevel, mSession.wideIds);
    ack.Send();
  } catch (...) {
    EndWrite();
    throw;
  }
  EndWrite();
}

void NotificationChannel::EndWrite() noexcept {
  {
    std::lock_guard<std::mutex> writes(mWriteLock);
    mWriting = false;
  }
  mWriteDone.notify_all();
}

}  // namespace zel
