// zel::OC_NotificationCenter: the client side of the server-side notification center of one
// session, made by system method 18 on the session socket. The notification thread appends
// to the connection's queue itself, so a session whose center the server refused still gets
// every notification; the center is asked for again on the next GetNotificationCenter.
//
// The center keeps a plain, uncounted pointer to its connection and copies of the session's
// streams. The connection detaches it when it closes or goes, so a center the application
// still holds refuses every operation afterwards with zel::xConnectionError 0x8250B. An
// operation counts the connection under the center's own lock, and only while it is still
// live, so that a connection whose last reference goes on another thread is neither revived
// nor freed under the operation.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/connection/I_NotificationCenter.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/RefCount.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/records/Notification.h"
#include "platform/records/NotificationQueue.h"
#include "platform/streams/Stream.h"

namespace zel {

class I_Connection;
class PacketRcv;
class PacketSnd;

// What the center asks of the connection it serves: the connection itself, and a reference
// taken only while the connection is not being destroyed (the connection implements both).
class CenterHost {
 public:
  virtual I_Connection& HostConnection() noexcept = 0;
  virtual bool AddRefIfLive() noexcept = 0;

 protected:
  ~CenterHost() = default;
};

class OC_NotificationCenter final : public I_NotificationCenter,
                                    noncopyable,
                                    public ForeignPlugin_imp {
 public:
  static constexpr uint32_t kCreateCenter = 18;  // system method, to the session
  static constexpr uint32_t kReleaseObject = 12;  // system method, to the center's handle
  static const INTERFACE_ITEM sInterfaces[];

  // Under the connection lock: system method 18 to the session; the reply's header names the
  // center's handle. A reply other than 79 raises the server's error, and a connection that
  // is not open raises zel::xConnectionError 0x82000; no center is made then.
  explicit OC_NotificationCenter(CenterHost* inConnection);

  // zel::I_NotificationCenter
  smart_ptr<StringList> GetStringList4() override;                                  // 4
  smart_ptr<StringList> GetStringList5() override;                                  // 5
  smart_ptr<StringList> GetStringList6() override;                                  // 6
  void PutString7(const String& inText) override;                                   // 7
  void PutString8(const String& inText) override;                                   // 8
  void Call9() override;                                                            // 9
  void PutStrings10(const String& inFirst, const String& inSecond,
                    int16_t inValue) override;                                      // 10

  // Appends to the connection's queue, which the center took when it was made, without any
  // lock of the connection.
  void AddNotification(smart_ptr<Notification> inNotification);
  // Forgets the connection, the handle and the streams (under the connection lock, then the
  // center's).
  void DetachConnection() noexcept;

  uint64_t get_RemoteID() const noexcept { return mRemoteId.load(); }
  bool get_IsAttached() const noexcept { return mConnection.load() != nullptr; }

  ZEL_COUNTED_OBJECT(OC_NotificationCenter)

 private:
  // While attached, tells the server to release the center (system method 12) when the
  // connection answers a ping; every failure there is swallowed.
  ~OC_NotificationCenter() override;

  // The remote call of a center (the steps of every stub, RemoteCall.h, with the center's
  // own streams and its uncounted connection): the connection lock, the request to the
  // center's handle with the arguments in their wire forms, the reply checked for 79, and
  // the result read by Reader (none when it is null). Keyed on the interface slot, and held
  // to it at compile time as every stub's call is.
  using I = I_NotificationCenter;
  template <auto Slot, auto Reader = nullptr, class... Args>
  auto Call(uint32_t inMethod, const Args&... inArgs);
  // A reference to the connection while attached and live, taken under mAttachLock: a null
  // one once detached or when its last reference is gone (its destructor detaches the center
  // under the same lock, so the pointer stays valid while the lock is held).
  smart_ptr<I_Connection> CountedConnection() const noexcept;

  std::atomic<uint64_t> mRemoteId{0};
  mutable std::mutex mAttachLock;          // the load and count of mConnection, and detaching
  std::atomic<CenterHost*> mConnection; // not counted; null once detached
  smart_ptr<I_IStream> mInputStream;       // the session's, under the connection lock
  smart_ptr<I_OStream> mOutputStream;
  smart_ptr<NotificationQueue> mQueue;     // the connection's
};

// Makes the connection's center; the caller takes the first reference.
OC_NotificationCenter* MakeNotificationCenterProxy(CenterHost* inConnection);

}  // namespace zel
