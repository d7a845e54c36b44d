// The server administration proxies' hand-written operations: the replies that hand out
// information proxies, the password requests, Method31's out-record, the two requests after
// which the connection closes, and DownloadFiles; and zel::oclient::CreateServer.
#include "sql/OC_Server.h"

#include <string>
#include <utility>

#include "ostrana/Server.h"
#include "platform/containers/ArrayOfClasses.h"
#include "platform/core/Noncopyable.h"
#include "platform/crypto/MD5.h"
#include "platform/files/Location.h"
#include "platform/os/File.h"
#include "runtime/connection/Connection.h"
#include "runtime/connection/PasswordForm.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FileTransfer.h"

namespace zel {

namespace osql {

namespace {

constexpr uint16_t kServerVersion30 = 0x300;

// A proxy of the server itself, made for a reply: the asking proxy's handle (the connection
// id) and connection, and never an entry in the registry.
template <class Class, class Interface, class... Args>
smart_ptr<Interface> MakeServerSideProxy(const OC_Connectable_Imp& inAsker, Args&&... inArgs) {
  smart_ptr<Class> proxy(new Class(std::forward<Args>(inArgs)...));
  proxy->put_RemoteID(inAsker.get_RemoteID());
  proxy->put_Connection(inAsker.Connection());
  return smart_ptr<Interface>(static_cast<Interface*>(proxy.get()));
}

// A UTF-16 text as a String; a null pointer is the empty String, which travels alike (u32 0).
String TextOf(const char16_t* inText) { return inText != nullptr ? String(inText) : String(); }

// Wipes, on every way out, the request that carried a password and the password's own copy.
class SecretScope : noncopyable {
 public:
  SecretScope(PacketSnd& ioRequest, I_OStream* inStream, String* ioCopy) noexcept
      : mRequest(ioRequest), mStream(inStream), mCopy(ioCopy) {}
  ~SecretScope() {
    WipeSentSecret(mRequest, mStream);
    if (mCopy != nullptr) WipeSecret(*mCopy);
  }

 private:
  PacketSnd& mRequest;
  I_OStream* mStream;
  String* mCopy;
};

}  // namespace

DatabaseInfoReply::Type DatabaseInfoReply::Read(const ReplyOf& inReply) {
  if (!inReply.mPacket.ReadBool()) return nullptr;
  String name;
  inReply.mPacket.ReadString(name);
  return MakeServerSideProxy<OC_DatabaseInfo, I_DatabaseInfo>(inReply.mPart, name);
}

ClientInfoReply::Type ClientInfoReply::Read(const ReplyOf& inReply) {
  const uint64_t client = inReply.mPacket.ReadId();
  if (client == 0) return nullptr;
  return MakeServerSideProxy<OC_ClientInfo, I_ClientInfo>(inReply.mPart, client);
}

namespace {

// Under the connection's lock from the version question (if any) to the reply: the user, the
// password (as text, or as the 32 raw bytes of its digest), the flag.
template <class AsText>
void SendPasswordRequest(const OC_Connectable_Imp& inPart, uint32_t inMethod,
                         const String& inUser, const String& inPassword, String* ioCopy,
                         AsText&& inAsText, const bool* inFlag) {
  RemoteExchange exchange(inPart, inMethod);  // the lock is held; nothing is sent yet
  SecretScope wipe(exchange.Request(), inPart.OutputStream(), ioCopy);
  const bool asText = inAsText(inPart);  // may ask the server first, before this request
  exchange.Request().PutString(inUser);
  PutPassword(exchange.Request(), inPassword, asText);
  if (inFlag != nullptr) exchange.Request().PutBool(*inFlag);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
}

bool IsVersion30ByLevel(const OC_Connectable_Imp& inPart) {
  return inPart.Connection()->get_ServerVersion() == kServerVersion30;
}

bool IsVersion30ByAsking(const OC_Connectable_Imp& inPart) {
  return IsServerVersion30(inPart.Connection());
}

}  // namespace

void OC_Server::Method24(const String& inUser, const String& inPassword, bool inFlag) {
  SendPasswordRequest(*this, kMethod24, inUser, inPassword, nullptr, IsVersion30ByLevel,
                      &inFlag);
}

void OC_Server::Method24(const char16_t* inUser, const char16_t* inPassword, bool inFlag) {
  String password = TextOf(inPassword);
  SendPasswordRequest(*this, kMethod24W, TextOf(inUser), password, &password,
                      IsVersion30ByAsking, &inFlag);
}

void OC_Server::Method28(const String& inUser, const String& inPassword) {
  SendPasswordRequest(*this, kMethod28, inUser, inPassword, nullptr, IsVersion30ByLevel,
                      nullptr);
}

void OC_Server::Method28(const char16_t* inUser, const char16_t* inPassword) {
  String password = TextOf(inPassword);
  SendPasswordRequest(*this, kMethod28W, TextOf(inUser), password, &password,
                      IsVersion30ByLevel, nullptr);
}

bool OC_Server::Method31(uint32_t inNumber, ServerRecord31& outRecord) {
  RemoteExchange exchange(*this, kMethod31);
  exchange.Request().PutU32(inNumber);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  return ReadServerRecord31(exchange.Reply().mPacket, outRecord);
}

bool ReadServerRecord31(I_PacketRcv& ioReply, ServerRecord31& outRecord) {
  if (!ioReply.ReadBool()) return false;
  String text;
  ioReply.ReadString(text);
  const bool flag = ioReply.ReadBool();
  outRecord.mString = std::move(text);
  outRecord.mBool = flag;
  return true;
}

void OC_Server::SendAndClose(uint32_t inMethod, uint16_t inFirst, uint32_t inSecond) {
  RemoteExchange exchange(*this, inMethod);
  exchange.Request().PutI16(static_cast<int16_t>(inFirst));
  exchange.Request().PutU32(inSecond);
  exchange.Send();
  // The server answers by ending the session: the next frame is the client's disconnect.
  exchange.Connection().Close(true);
}

void OC_Server::Method33(uint16_t inFirst, uint32_t inSecond) {
  SendAndClose(kMethod33, inFirst, inSecond);
}

bool OC_Server::Method34(uint16_t inFirst, uint32_t inSecond) {
  SendAndClose(kMethod34, inFirst, inSecond);
  return false;
}

bool IsPlainFileName(const String& inName) {
  const int32_t length = static_cast<int32_t>(inName.length());
  if (length == 0) return false;
  for (int32_t i = 0; i < length; ++i) {
    const char16_t c = inName.charAt(i);
    if (c == u'\0' || c == u'/' || c == u'\\' || c == u':') return false;
    if (c == u'.' && i + 1 < length && inName.charAt(i + 1) == u'.') return false;
  }
  return !(length == 1 && inName.charAt(0) == u'.');
}

// The list request, then one download per name, first to last, all under the connection's
// lock. Each name is the server's and is checked as a plain file name of the folder; its file
// is made only where nothing of that name exists (a symbolic link is neither followed nor
// replaced). The first failure ends the loop and is raised: the files before it stay.
void OC_Server::DownloadFiles(const String& inSource, uint32_t inNumber, const String& inText,
                              smart_ptr<I_Location> inFolder) {
  if (!inFolder) throw xOSFileError(err::kServerNoLocation, "null");
  RemoteExchange exchange(*this, kDownloadFiles);
  exchange.Request().PutString(inSource);
  exchange.Request().PutU32(inNumber);
  exchange.Request().PutString(inText);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  smart_ptr<ArrayOfClasses<String>> names;
  ReadStringArray(&exchange.Reply().mPacket, names);
  if (!names) return;
  for (uint32_t i = 0; i < names->get_Count(); ++i) {
    const String& name = (*names)[i];
    if (!IsPlainFileName(name)) throw xOSFileError(err::kTransferNoLocation, "null");
    smart_ptr<I_Location> target = inFolder->get_ChildLocation(name);
    if (!target || dynamic_cast<Location*>(target.get()) == nullptr) {
      throw xOSFileError(err::kTransferNoLocation, "null");
    }
    if (os::NameTaken(target->get_Path().toUtf8())) {
      throw xOSFileError(err::kFileMissing, name.toUtf8().c_str());
    }
    DownloadConnectionFile(exchange.Connection(), inSource, name, std::move(target), true);
  }
}

}  // namespace osql

namespace oclient {

smart_ptr<osql::I_Server> CreateServer(smart_ptr<I_Connection> inConnection) {
  if (!inConnection) throw xFeatureError(err::kNullConnection);
  if (!inConnection->get_IsAlive()) inConnection->Open();
  smart_ptr<osql::OC_Server> server(new osql::OC_Server);
  {
    const HoldConnectionLock hold(inConnection.get());  // the id and the streams of one session
    server->put_Connection(inConnection);
    server->put_RemoteID(inConnection->get_ConnectionID64());
  }
  return smart_ptr<osql::I_Server>(static_cast<osql::I_Server*>(server.get()));
}

}  // namespace oclient

}  // namespace zel
