// zel::OC_NotificationCenter: its creation on the session, its remote operations, the hand-over
// of notifications to the queue, detaching and the release of the server-side object.
#include "runtime/connection/NotificationCenter.h"

#include "platform/connection/I_Connection.h"
#include "runtime/connection/Errors.h"
#include "runtime/connection/RemoteCall.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

namespace {

// Method ids of zel::I_NotificationCenter.
constexpr uint32_t kGetStringList4 = 0x422334D1;
constexpr uint32_t kGetStringList5 = 0x79148C1A;
constexpr uint32_t kGetStringList6 = 0x7F328548;
constexpr uint32_t kPutString7 = 0x980C3353;
constexpr uint32_t kPutString8 = 0xB315A491;
constexpr uint32_t kCall9 = 0x25BAAC4E;
constexpr uint32_t kPutStrings10 = 0xA6842312;

}  // namespace

const INTERFACE_ITEM OC_NotificationCenter::sInterfaces[] = {
    {I_NotificationCenter::kInterfaceId, &InterfaceCast<OC_NotificationCenter, I_NotificationCenter>},
    {I_ForeignPlugin::kInterfaceId,
     &InterfaceCast<OC_NotificationCenter, ForeignPlugin_imp, I_ForeignPlugin>},
    {0, nullptr},
};

OC_NotificationCenter::OC_NotificationCenter(I_Connection* inConnection) : mConnection(inConnection) {
  if (inConnection == nullptr) throw xConnectionError(err::kNullConnection);
  smart_ptr<I_Connection> connection(inConnection);
  MutexLock hold(*inConnection->get_Mutex());
  mInputStream = inConnection->get_InputStream();
  mOutputStream = inConnection->get_OutputStream();
  if (!mInputStream || !mOutputStream || inConnection->get_ConnectionID64() == 0) {
    throw xConnectionError(err::kNotConnected, "The connection is not open.");
  }
  PacketSnd request(mOutputStream.get(), inConnection->get_ConnectionID64(), kCreateCenter,
                    connection);
  request.Send();
  PacketRcv reply(mInputStream.get(), inConnection);
  reply.Receive();
  inConnection->CheckReply(&reply, kReplyOk);
  mRemoteId.store(reply.get_TargetId());
  mQueue = inConnection->GetNotificationQueue();
}

OC_NotificationCenter::~OC_NotificationCenter() {
  I_Connection* connection = mConnection.load();
  if (connection == nullptr) return;
  try {
    if (connection->get_IsAlive()) {
      MutexLock hold(*connection->get_Mutex());
      smart_ptr<I_Connection> counted(connection);
      PacketSnd release(mOutputStream.get(), mRemoteId.load(), kReleaseObject, counted);
      release.Send();
      PacketRcv reply(mInputStream.get(), connection);
      reply.Receive();
    }
  } catch (...) {
    // The server releases the center with the session anyway.
  }
}

I_Connection* OC_NotificationCenter::AttachedConnection() const {
  I_Connection* connection = mConnection.load();
  if (connection == nullptr) throw xConnectionError(err::kCenterDetached);
  return connection;
}

template <auto Reader, class... Args>
auto OC_NotificationCenter::Call(uint32_t inMethod, const Args&... inArgs) {
  I_Connection* connection = AttachedConnection();
  MutexLock hold(*connection->get_Mutex());
  AttachedConnection();  // not detached while this thread waited for the lock
  PacketSnd request(mOutputStream.get(), mRemoteId.load(), inMethod, smart_ptr<I_Connection>(connection));
  (arg::PutArg(request, inArgs), ...);
  request.Send();
  PacketRcv reply(mInputStream.get(), connection);
  reply.Receive();
  connection->CheckReply(&reply, kReplyOk);
  if constexpr (!std::is_same_v<decltype(Reader), std::nullptr_t>) {
    return ReaderTraits<Reader>::Read(reply);
  }
}

// The operations of zel::I_NotificationCenter, one line each.
smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList4() {
  return Call<ReadStringArray>(kGetStringList4);
}
smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList5() {
  return Call<ReadStringArray>(kGetStringList5);
}
smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList6() {
  return Call<ReadStringArray>(kGetStringList6);
}
void OC_NotificationCenter::PutString7(const String& inText) { Call(kPutString7, inText); }
void OC_NotificationCenter::PutString8(const String& inText) { Call(kPutString8, inText); }
void OC_NotificationCenter::Call9() { Call(kCall9); }
void OC_NotificationCenter::PutStrings10(const String& inFirst, const String& inSecond, int16_t inValue) {
  Call(kPutStrings10, inFirst, inSecond, inValue);
}

void OC_NotificationCenter::AddNotification(smart_ptr<Notification> inNotification) {
  if (mConnection.load() == nullptr) throw xConnectionError(err::kCenterDetached);
  mQueue->AddNotification(std::move(inNotification));
}

void OC_NotificationCenter::DetachConnection() noexcept {
  I_Connection* connection = mConnection.load();
  if (connection == nullptr) return;
  MutexLock hold(*connection->get_Mutex());
  mConnection.store(nullptr);
  mRemoteId.store(0);
  mInputStream.reset();
  mOutputStream.reset();
}

OC_NotificationCenter* MakeNotificationCenterProxy(I_Connection* inConnection) {
  return new OC_NotificationCenter(inConnection);
}

}  // namespace zel
