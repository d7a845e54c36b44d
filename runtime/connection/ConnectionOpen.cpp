// Opening a session: a new registry, the socket (plain or TLS, 15432 retried once on 15433),
// the greeting, the protocol level, and the login; and the older version query's "3.0" test.
#include <chrono>
#include <cstring>

#include "runtime/connection/Connection.h"
#include "runtime/connection/ConnectionSupport.h"
#include "runtime/connection/PasswordForm.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

namespace {

// Milliseconds of a monotonic clock.
uint64_t NowMilliseconds() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// Asks the older version query (0xA7A66153 at header level 0x300, no parameters) and reads
// the reply's one String, under the connection lock; a reply code other than 79 raises the
// server's error.
String RequestVersionText(I_Connection& inConnection) {
  MutexLock hold(*inConnection.get_Mutex());
  const smart_ptr<I_OStream> output = inConnection.get_OutputStream();
  const smart_ptr<I_IStream> input = inConnection.get_InputStream();
  if (!output || !input) throw xStreamError(err::kSend);
  const smart_ptr<ZipCompressor> compressor = inConnection.get_Compressor();
  PacketSnd request(output.get(), inConnection.get_ConnectionID64(), OC_Connection::kVersionText,
                    nullptr, compressor, OC_Connection::kVersionQueryLevel,
                    inConnection.get_WideIDs());
  request.Send();
  PacketRcv reply(input.get(), nullptr, compressor, inConnection.get_WideIDs());
  reply.Receive();
  inConnection.CheckReply(&reply, OC_Connection::kReplyOk);
  String text;
  reply.ReadString(text);
  return text;
}

}  // namespace

uint64_t OC_Connection::Open() {
  MutexLock hold(mLock);
  // Ordinary replies keep the per-wait bound once the opening has ended, by whatever path.
  struct EndOpening {
    OC_Connection& connection;
    ~EndOpening() {
      connection.mOpeningBound.Release();
      connection.mOpening = false;
    }
  } endOpening{*this};
  mOpening = true;
  mRegistry = smart_ptr<ProxyRegistry>(new ProxyRegistry);
  if (mConnectionId.load() == 0) {
    ConnectSocket();
  } else {
    BindOpeningDeadline();
  }

  // The level query's duration travels in the login. An older server refuses the query; it is
  // then asked for its version text instead, and the duration stays 0.
  uint64_t queryMilliseconds = 0;
  try {
    const uint64_t start = NowMilliseconds();
    QueryServerVersion();
    queryMilliseconds = NowMilliseconds() - start;
  } catch (const xException&) {
    QueryServerVersionString();
  }
  Login(queryMilliseconds);
  ReadLoginReply();
  StartNotifications();
  return mConnectionId.load();
}

void OC_Connection::MakeSocketStream() {
  smart_ptr<I_IStream> stream(CreateSocketStream(mTimeoutSeconds, kSocketWriteBuffer, mUseSSL));
  mInputStream = stream;
  mOutputStream = smart_ptr<I_OStream>(QueryAs<I_OStream>(stream.get()));
}

bool OC_Connection::ConnectTo(uint16_t inPort) {
  const std::string host = HostText(mHost);
  const INET_Addr address(host.c_str(), inPort);
  const Time_Value timeout(mTimeoutSeconds, 0);
  return SOCK_Connect(mUseSSL, EndpointOf(*mInputStream), address, &timeout) == 0;
}

// The opening's reads (greeting, level query, login reply) end within the time-out as a whole,
// on a plain socket as on a TLS one: a server that accepts and never speaks, or speaks a byte
// at a time, cannot hold Open and its lock.
void OC_Connection::BindOpeningDeadline() {
  if (mInputStream) mOpeningBound.Bind(*mInputStream, Deadline::AfterSeconds(mTimeoutSeconds));
}

void OC_Connection::ConnectSocket() {
  // Called on its own, the greeting alone is bounded; within Open, the rest of the opening too.
  struct EndAlone {
    OC_Connection& connection;
    bool alone;
    ~EndAlone() {
      if (alone) connection.mOpeningBound.Release();
    }
  } endAlone{*this, !mOpening};
  MakeSocketStream();
  if (!ConnectTo(mPort)) {
    if (mPort != kDefaultServerPort) ThrowError(kErrorCannotConnect, nullptr);
    Close(false);
    MakeSocketStream();
    if (!ConnectTo(kAlternateServerPort)) ThrowError(kErrorCannotConnect, nullptr);
    mPort = kAlternateServerPort;
  }
  OnConnect(mTimeoutSeconds);
  BindOpeningDeadline();
  ReadGreeting();
}

// Reads the greeting: a u32, 0xDDDDDDDD refusing the client, 0x64646464 followed by a u64
// connection id (64-bit handles from now on), anything else the 32-bit connection id. An id of
// 0 means "not connected" and is taken as a refusal too.
void OC_Connection::ReadGreeting() {
  uint32_t greeting = 0;
  mInputStream->get(greeting);
  uint64_t id = greeting;
  mWideIds = greeting == kGreetingWideIds;
  if (mWideIds) mInputStream->get(id);
  if (greeting == kGreetingRefused || id == 0) ThrowError(kErrorCannotConnect, nullptr);
  mConnectionId.store(id);
}

// System method 16 at header level 0x300; the level is the reply's one i16 parameter, or the
// reply header's version when the reply carries some other number of parameters.
void OC_Connection::QueryServerVersion() {
  MutexLock hold(mLock);
  PacketSnd request(mOutputStream.get(), mConnectionId.load(), kProtocolLevel, nullptr,
                    mCompressor, kVersionQueryLevel, mWideIds);
  request.Send();
  PacketRcv reply(mInputStream.get(), nullptr, mCompressor, mWideIds);
  reply.Receive();
  CheckReply(&reply, kReplyOk);
  put_ServerVersion(reply.get_ParamCount() == 1 ? static_cast<uint16_t>(reply.ReadI16())
                                                : reply.get_Version());
}

// The older query: the version as text, mapped ignoring case; unknown texts give 0x310.
void OC_Connection::QueryServerVersionString() {
  const String text = RequestVersionText(*this);
  struct Known {
    const char* text;
    uint16_t level;
  };
  static constexpr Known kKnown[] = {{"3.0", 0x300}, {"3.5.2", 0x352}, {"3.6.0", 0x360}};
  uint16_t level = 0x310;
  for (const Known& known : kKnown) {
    if (text.caseCompare(String(known.text)) == 0) {
      level = known.level;
      break;
    }
  }
  put_ServerVersion(level);
}

// The header level of the login, by server version: the levels at which the login's form
// changed, each server speaking the highest one it knows.
uint16_t OC_Connection::LoginLevel() const {
  const uint16_t version = mServerVersion;
  if (version == 0x300) return get_ProtocolVersion();
  if (version >= 0x378) return 0x378;
  if (version >= 0x373) return version;
  if (version >= 0x368) return 0x368;
  if (version >= 0x363) return version;
  if (version >= 0x352) return 0x352;
  return 0x310;
}

// System method 1. Parameters: encoding name (single-byte text), i16 1, user name, then for a
// server of level 0x300 the password itself and an empty reserved text; for every other level
// the password's 32-byte digest, the empty reserved text, from login level 0x363 the i64
// duration of the level query in milliseconds, and from 0x375 an i16: the time-out divided by
// 3 with TLS, else 0. No reply is read here.
void OC_Connection::Login(uint64_t inQueryMilliseconds) {
  const uint16_t level = LoginLevel();
  PacketSnd request(mOutputStream.get(), mConnectionId.load(), kLogin, nullptr, mCompressor,
                    level, mWideIds);
  request.PutStringA(mEncoding ? mEncoding.get() : DefaultCodePageName(), String::kAll);
  request.PutI16(1);
  request.PutString(mUserName);
  PutPassword(request, mPassword, mServerVersion == 0x300);  // text: what that level reads
  request.PutStringA("", 0);
  if (mServerVersion != 0x300) {
    if (level >= 0x363) request.PutI64(static_cast<int64_t>(inQueryMilliseconds));
    if (level >= 0x375) request.PutI16(static_cast<int16_t>(mUseSSL ? mTimeoutSeconds / 3 : 0));
  }
  request.Send();
  // The request carried the password's digest (or the password): no copy of it stays behind
  // in the packet's block or the stream's write buffer.
  WipeSentSecret(request, mOutputStream.get());
}

// The login reply: code 79, and from server level 0x364 the notification port when none was set.
void OC_Connection::ReadLoginReply() {
  PacketRcv reply(mInputStream.get(), nullptr, mCompressor, mWideIds);
  reply.Receive();
  if (reply.get_Command() != kReplyOk) {
    Close(false);
    ThrowError(kErrorServerReply, &reply);
  }
  if (mNotificationPort.load() == 0 && mServerVersion >= 0x364) {
    mNotificationPort.store(reply.ReadU16());
  }
}

// Equality with the single-byte text, not the case-insensitive match of the version query.
bool IsServerVersion30(smart_ptr<I_Connection> inConnection) {
  if (!inConnection) throw xFeatureError(err::kFeature, "no connection");
  return RequestVersionText(*inConnection) == String("3.0");
}

}  // namespace zel
