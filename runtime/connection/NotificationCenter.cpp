// zel::OC_NotificationCenter: its creation on the session, its remote operations, the hand-over
// of notifications to the queue, detaching and the release of the server-side object.
#include "runtime/connection/NotificationCenter.h"

#include "platform/connection/I_Connection.h"
#include "runtime/connection/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

namespace {

constexpr uint32_t kReplyOk = 79;

// Method ids of zel::I_NotificationCenter.
constexpr uint32_t kGetStringList4 = 0x422334D1;
constexpr uint32_t kGetStringList5 = 0x79148C1A;
constexpr uint32_t kGetStringList6 = 0x7F328548;
constexpr uint32_t kPutString7 = 0x980C3353;
constexpr uint32_t kPutString8 = 0xB315A491;
constexpr uint32_t kCall9 = 0x25BAAC4E;
constexpr uint32_t kPutStrings10 = 0xA6842312;

void PutNothing(PacketSnd&) {}
void ReadNothing(PacketRcv&) {}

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

template <class Put, class Read>
void OC_NotificationCenter::Call(uint32_t inMethod, Put&& inPut, Read&& inRead) {
  I_Connection* connection = mConnection.load();
  if (connection == nullptr) throw xConnectionError(err::kCenterDetached);
  MutexLock hold(*connection->get_Mutex());
  if (mConnection.load() == nullptr) throw xConnectionError(err::kCenterDetached);  // detached meanwhile
  smart_ptr<I_Connection> counted(connection);
  PacketSnd request(mOutputStream.get(), mRemoteId.load(), inMethod, counted);
  inPut(request);
  request.Send();
  PacketRcv reply(mInputStream.get(), connection);
  reply.Receive();
  connection->CheckReply(&reply, kReplyOk);
  inRead(reply);
}

smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::CallForStrings(uint32_t inMethod) {
  smart_ptr<StringList> texts;
  Call(inMethod, PutNothing, [&](PacketRcv& inReply) { ReadStringArray(&inReply, texts); });
  return texts;
}

smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList4() {
  return CallForStrings(kGetStringList4);
}
smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList5() {
  return CallForStrings(kGetStringList5);
}
smart_ptr<I_NotificationCenter::StringList> OC_NotificationCenter::GetStringList6() {
  return CallForStrings(kGetStringList6);
}
void OC_NotificationCenter::PutString7(const String& inText) {
  Call(kPutString7, [&](PacketSnd& inRequest) { inRequest.PutString(inText); }, ReadNothing);
}
void OC_NotificationCenter::PutString8(const String& inText) {
  Call(kPutString8, [&](PacketSnd& inRequest) { inRequest.PutString(inText); }, ReadNothing);
}
void OC_NotificationCenter::Call9() { Call(kCall9, PutNothing, ReadNothing); }
void OC_NotificationCenter::PutStrings10(const String& inFirst, const String& inSecond,
                                         int16_t inValue) {
  Call(kPutStrings10,
       [&](PacketSnd& inRequest) {
         inRequest.PutString(inFirst);
         inRequest.PutString(inSecond);
         inRequest.PutI16(inValue);
       },
       ReadNothing);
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
