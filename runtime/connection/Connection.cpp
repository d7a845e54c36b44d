// The connection object: construction, destruction, the interface table and the slots that
// only read or set its fields; and the exported factory CreateConnection.
#include "runtime/connection/Connection.h"

#include <cstring>
#include <strings.h>

#include "ostrana/Client.h"
#include "platform/compress/ZipCompressor.h"
#include "platform/crypto/MD5.h"
#include "runtime/discovery/Discovery.h"
#include "runtime/errors/Errors.h"
#include "runtime/connection/ConnectionSupport.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/Socket_Stream_T.h"

namespace zel {

namespace {

// Builds a connection object from the caller's settings, answers questions about its state and
// tears it down; making one opens nothing. CreateConnection settles the host name first, then the
// constructor copies the settings. The notification setters count only until a stream exists.
// Getters for the streams, the time-out and the registry take the connection lock, while the plain
// settings are returned without it.
constexpr int kCompressionLevel = 9;
constexpr uint32_t kCompressionBuffer = 32768;

// Null stays null and is not turned into empty text, because a missing encoding has a meaning of
// its own.
std::unique_ptr<char[]> CopyText(const char* inText) {
  if (inText == nullptr) return nullptr;
  const size_t length = std::strlen(inText);
  auto copy = std::make_unique<char[]>(length + 1);
  // The extra byte carries the terminator along.
  std::memcpy(copy.get(), inText, length + 1);
  return copy;
}

}  // namespace

// I_ForeignPlugin is reached through ForeignPlugin_imp, so its row names that class as a step of
// the cast.
const INTERFACE_ITEM OC_Connection::sInterfaces[] = {
    {I_Connection::kInterfaceId, &InterfaceCast<OC_Connection, I_Connection>},
    {osql::I_SqlConnection::kInterfaceId, &InterfaceCast<OC_Connection, osql::I_SqlConnection>},
    {I_ForeignPlugin::kInterfaceId, &InterfaceCast<OC_Connection, ForeignPlugin_imp, I_ForeignPlugin>},
    {0, nullptr},
};

OC_Connection::OC_Connection(const String& inHost, const String& inUser, const String& inPassword,
                             const char* inEncoding, uint16_t inPort, uint16_t inTimeoutSeconds)
    : mHost(inHost),
      mUserName(inUser),
      mPassword(inPassword),
      mPort(inPort),
      mTimeoutSeconds(inTimeoutSeconds),
      mEncoding(CopyText(inEncoding)),
      mCompressor(new ZipCompressor(kCompressionLevel, kCompressionBuffer)) {}

// The SQL proxy is dropped before the session is closed, and the password is wiped last, after
// Close has run.
OC_Connection::~OC_Connection() {
  DeleteSqlConnection();
  // An exception that left the destructor would end the process.
  try {
    Close(false);
  } catch (const xException&) {
    // A destructor that talks to the server swallows what the server or the socket says.
  }
  WipeSecret(mPassword);
}


void OC_Connection::UseSSL() { mUseSSL = true; }

void OC_Connection::UseNotifications() {
  // Once the input stream or the notification stream exists, the request is ignored without an
  // error.
  if (!mInputStream && !mNotificationChannel.HasStream()) mNotificationsWanted = true;
}

void OC_Connection::SetNotificationPort(uint16_t inPort) {
  // Subject to the same condition as UseNotifications: a port given later has no effect.
  if (!mInputStream && !mNotificationChannel.HasStream()) mNotificationPort.store(inPort);
}

const char* OC_Connection::get_Encoding() const { return mEncoding.get(); }

bool OC_Connection::get_IsSingleByte() const {
  // No encoding counts as single-byte. Otherwise only the two UTF-16 spellings, in any letter
  // case, give false; UTF-8 gives true.
  if (!mEncoding) return true;
  return strcasecmp(mEncoding.get(), "UTF-16") != 0 && strcasecmp(mEncoding.get(), "UTF16") != 0;
}

// The streams and the registry are read under the connection lock: readers that run with it
// released (a cached buffer's fetch, a table's field-list load) may meet a Close or an Open.
smart_ptr<I_IStream> OC_Connection::get_InputStream() {
  MutexLock hold(mLock);
  // The returned smart_ptr is made before the lock is released, so the caller's stream outlives a
  // Close that drops the member.
  return mInputStream;
}
smart_ptr<I_OStream> OC_Connection::get_OutputStream() {
  MutexLock hold(mLock);
  return mOutputStream;
}
bool OC_Connection::get_WideIDs() const { return mWideIds; }
const String& OC_Connection::get_Host() const { return mHost; }
const String& OC_Connection::get_UserName() const { return mUserName; }
const String& OC_Connection::get_Password() const { return mPassword; }
uint16_t OC_Connection::get_Port() const { return mPort; }
// Keeps the low 32 bits: id 0x100000005 is reported as 5. With wide ids, get_ConnectionID64 gives
// the whole number.
uint32_t OC_Connection::get_ConnectionID() const { return static_cast<uint32_t>(mConnectionId.load()); }
uint64_t OC_Connection::get_ConnectionID64() const { return mConnectionId.load(); }
uint16_t OC_Connection::get_ServerVersion() const { return mServerVersion; }
void OC_Connection::put_ServerVersion(uint16_t inVersion) { mServerVersion = inVersion; }

uint16_t OC_Connection::get_ProtocolVersion() const {
  // The lower of the server's version and the cap: 0x380 gives 0x378, while 0x256 stays 0x256.
  return mServerVersion < kProtocolCap ? mServerVersion : kProtocolCap;
}

uint32_t OC_Connection::get_ReceiveTimeout() {
  MutexLock hold(mLock);
  // Without a stream there is no socket to ask, and the answer is 0.
  if (!mInputStream) return 0;
  unsigned seconds = 0;
  EndpointOf(*mInputStream).get_recv_timeout(seconds);
  return seconds;
}

void OC_Connection::OnConnect(uint16_t /*inTimeoutSeconds*/) {}

const String& OC_Connection::get_ErrorString() const { return mLastErrorMessage; }
const String& OC_Connection::get_LastErrorString() const { return mLastErrorMessage; }

uint32_t OC_Connection::get_Property32(int32_t inIndex) const {
  // Indexes other than 0 and 1, negative ones included, give 0 and never reach the array.
  return inIndex == 0 || inIndex == 1 ? mProperties[inIndex] : 0;
}

ProxyRegistry* OC_Connection::get_StubRegistry() const {
  MutexLock hold(mLock);
  // The lock covers only the reading of the pointer; the caller gets no reference that would keep
  // the registry alive.
  return mRegistry.get();
}
smart_ptr<ZipCompressor> OC_Connection::get_Compressor() { return mCompressor; }
Thread_Mutex_Win* OC_Connection::get_Mutex() { return &mLock; }

}  // namespace zel

namespace zel::oclient {

smart_ptr<I_Connection> CreateConnection(const String& inHost, const String& inUser,
                                         const String& inPassword, const char* inEncoding,
                                         uint16_t inPort, uint16_t inTimeoutSeconds) {
  String host = inHost;
  // A named string, because both calls below use pointers into its buffer.
  const std::string hostText = inHost.toUtf8();
  // Done before construction, since the connection keeps the host it is given. A host that is not
  // a Bonjour service name passes through unchanged.
  if (IsBonjourServiceName(hostText.c_str())) host = ResolveBonjour(hostText.c_str(), inPort);
  return smart_ptr<I_Connection>(
      new OC_Connection(host, inUser, inPassword, inEncoding, inPort, inTimeoutSeconds));
}

}  // namespace zel::oclient
