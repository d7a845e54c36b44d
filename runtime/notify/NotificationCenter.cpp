// zel::OC_NotificationCenter: its creation on the session, its remote operations, the hand-over
// of notifications to the queue, detaching and the release of the server-side object.
#include "runtime/notify/NotificationCenter.h"
#include "runtime/notify/NotificationCenterMethods.h"

#include "platform/connection/I_Connection.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

using namespace center_methods;

// The cast for the second entry goes by way of ForeignPlugin_imp to reach I_ForeignPlugin; the
// zero entry ends the table.
const INTERFACE_ITEM OC_NotificationCenter::sInterfaces[] = {
    {I_NotificationCenter::kInterfaceId, &InterfaceCast<OC_NotificationCenter, I_NotificationCenter>},
    {I_ForeignPlugin::kInterfaceId,
     &InterfaceCast<OC_NotificationCenter, ForeignPlugin_imp, I_ForeignPlugin>},
    {0, nullptr},
};

// Creates the server-side object in one round trip. If any step throws, the destructor does not
// run, so no release is sent for a center that was never completed.
OC_NotificationCenter::OC_NotificationCenter(CenterHost* inHost) : mConnection(inHost) {
  if (inHost == nullptr) throw xConnectionError(err::kNullConnection);
  I_Connection* host = &inHost->HostConnection();
  smart_ptr<I_Connection> connection(host);
  // Held from reading the streams to the end of the reply, so no other user of this mutex can put
  // a packet between request and answer. Declared after the counted reference, it unlocks before
  // that reference is dropped.
  MutexLock hold(*host->get_Mutex());
  mInputStream = host->get_InputStream();
  mOutputStream = host->get_OutputStream();
  if (!mInputStream || !mOutputStream || host->get_ConnectionID64() == 0) {
    throw xConnectionError(err::kNotConnected, "The connection is not open.");
  }
  PacketSnd request(mOutputStream.get(), host->get_ConnectionID64(), kCreateCenter, connection);
  request.Send();
  PacketRcv reply(mInputStream.get(), host);
  reply.Receive();
  host->CheckReply(&reply, kReplyOk);
  // The id from the reply addresses every later request of this center, including the release in
  // the destructor.
  mRemoteId.store(reply.get_TargetId());
  mQueue = host->GetNotificationQueue();
}

// Sends nothing once the center is detached, because CountedConnection then gives null.
OC_NotificationCenter::~OC_NotificationCenter() {
  const smart_ptr<I_Connection> connection = CountedConnection();
  if (!connection) return;
  try {
    if (connection->get_IsAlive()) {
      MutexLock hold(*connection->get_Mutex());
      PacketSnd release(mOutputStream.get(), mRemoteId.load(), kReleaseObject, connection);
      release.Send();
      PacketRcv reply(mInputStream.get(), connection.get());
      // The reply's content is not used, but it must be taken off the shared stream, or the next
      // request would read it as its own answer.
      reply.Receive();
    }
  } catch (...) {
    // The server releases the center with the session anyway.
  }
}

// Loading the pointer and counting the reference happen under mAttachLock, so DetachConnection
// cannot clear the pointer between them. Adopt takes over the reference AddRefIfLive has just
// added, without adding another.
smart_ptr<I_Connection> OC_NotificationCenter::CountedConnection() const noexcept {
  std::lock_guard<std::mutex> attach(mAttachLock);
  CenterHost* host = mConnection.load();
  if (host == nullptr || !host->AddRefIfLive()) return nullptr;
  return smart_ptr<I_Connection>::Adopt(&host->HostConnection());
}

// One locked round trip for every operation. Slot serves only the compile-time check of the
// signature; without a Reader the result is void.
template <auto Slot, auto Reader, class... Args>
auto OC_NotificationCenter::Call(uint32_t inMethod, const Args&... inArgs) {
  remote_detail::CheckSlot<Slot, typename ReaderResultOf<Reader>::type, false, Args...>();
  const smart_ptr<I_Connection> connection = CountedConnection();  // released after the lock
  if (!connection) throw xConnectionError(err::kCenterDetached);
  MutexLock hold(*connection->get_Mutex());
  // Not detached by a Close while this thread waited for the lock.
  if (mConnection.load() == nullptr) throw xConnectionError(err::kCenterDetached);
  // The streams and the id may be used only after the second check: DetachConnection resets them
  // under this same mutex.
  PacketSnd request(mOutputStream.get(), mRemoteId.load(), inMethod, connection);
  (arg::PutArg(request, inArgs), ...);
  request.Send();
  PacketRcv reply(mInputStream.get(), connection.get());
  reply.Receive();
  connection->CheckReply(&reply, kReplyOk);
  if constexpr (!std::is_same_v<decltype(Reader), std::nullptr_t>) {
    // The result is built before the locals are destroyed, so the reply is still read under the
    // lock.
    return ReaderTraits<Reader>::Read(reply);
  }
}

// The operations of zel::I_NotificationCenter, one line each.
smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList4() {
  return Call<&I::GetStringList4, ReadStringArray>(kGetStringList4);
}
smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList5() {
  return Call<&I::GetStringList5, ReadStringArray>(kGetStringList5);
}
smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList6() {
  return Call<&I::GetStringList6, ReadStringArray>(kGetStringList6);
}
void OC_NotificationCenter::PutString7(const String& inText) {
  Call<&I::PutString7>(kPutString7, inText);
}
void OC_NotificationCenter::PutString8(const String& inText) {
  Call<&I::PutString8>(kPutString8, inText);
}
void OC_NotificationCenter::Call9() { Call<&I::Call9>(kCall9); }
// The arguments go into the packet in the order given here: inFirst, inSecond, inValue.
void OC_NotificationCenter::PutStrings10(const String& inFirst, const String& inSecond, int16_t inValue) {
  Call<&I::PutStrings10>(kPutStrings10, inFirst, inSecond, inValue);
}

// Takes no lock and contacts no server. A detach just after the check does no harm to mQueue,
// which DetachConnection leaves in place.
void OC_NotificationCenter::AddNotification(smart_ptr<Notification> inNotification) {
  if (mConnection.load() == nullptr) throw xConnectionError(err::kCenterDetached);
  mQueue->AddNotification(std::move(inNotification));
}

// Waits for a running operation to finish; one still waiting for the mutex then finds null and
// throws. A repeated call returns at once.
void OC_NotificationCenter::DetachConnection() noexcept {
  CenterHost* host = mConnection.load();
  if (host == nullptr) return;
  MutexLock hold(*host->HostConnection().get_Mutex());
  // Taken after the connection's mutex. CountedConnection releases this lock before its callers
  // take that mutex, so the two orders cannot deadlock.
  std::lock_guard<std::mutex> attach(mAttachLock);  // no operation is counting it now
  mConnection.store(nullptr);
  mRemoteId.store(0);
  mInputStream.reset();
  mOutputStream.reset();
}

OC_NotificationCenter* MakeNotificationCenterProxy(CenterHost* inConnection) {
  return new OC_NotificationCenter(inConnection);
}

}  // namespace zel
