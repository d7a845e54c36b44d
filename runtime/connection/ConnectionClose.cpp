// Replies and errors, liveness and closing: CheckReply, ThrowError, get_IsAlive and Close.
#include <charconv>

#include "runtime/connection/Connection.h"
#include "runtime/errors/Errors.h"
#include "runtime/locks/ProcessLocks.h"
#include "runtime/connection/ConnectionSupport.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

namespace {

constexpr const char* kCannotEstablish =
    "Cannot establish OC_Connection with remote server. \n"
    "Make sure the server address and port number are correct.";
constexpr const char* kUnknownError = "Cannot establish OC_Connection with remote server. \nUnknown error.";

// "Cannot connect to the notification port " + the port in decimal + ". \n"; the digits do not
// depend on the process locale.
String NotificationPortMessage(uint16_t inPort) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, inPort).ptr;
  String message("Cannot connect to the notification port ");
  message.append(digits, static_cast<uint32_t>(end - digits));
  message.append(". \n");
  return message;
}

}  // namespace

uint32_t OC_Connection::CheckReply(PacketRcv* inReply, uint32_t inExpected) {
  if (inReply == nullptr) throw xFeatureError(err::kFeature, "inReply == null");
  const uint32_t code = inReply->get_Command();
  if (code != inExpected) ThrowError(kErrorServerReply, inReply);
  return code;
}

// Kind 3 reads the server's error from the reply (u32 code, then a String message unless the
// code is 0x2C000) and leaves the session open; every other kind closes it. The last error is
// written under both locks.
void OC_Connection::ThrowError(uint32_t inKind, PacketRcv* inReply) {
  MutexLock connection(mLock);
  MutexLock network(sNetworkLock());
  if (inKind == kErrorServerReply) {
    if (inReply == nullptr) return;
    mLastErrorCode = inReply->ReadU32();
    if (mLastErrorCode == err::kInvalidCharset) {
      mLastErrorMessage = String("Invalid character set.");
    } else {
      String message;
      inReply->ReadString(message);
      mLastErrorMessage = message;
    }
    throw xConnectionError(mLastErrorCode, mLastErrorMessage, this);
  }
  mLastErrorCode = err::kNotConnected;
  if (inKind == kErrorNotificationPort) {
    mLastErrorMessage = NotificationPortMessage(mNotificationPortTried);
  } else {
    mLastErrorMessage = String(inKind == kErrorCannotConnect ? kCannotEstablish : kUnknownError);
  }
  Close(false);
  throw xConnectionError(mLastErrorCode, mLastErrorMessage, this);
}

// The ping: system method 3 at header level 0x300; the reply's code is not looked at. A
// closed or broken socket closes the connection and answers false.
bool OC_Connection::get_IsAlive() {
  MutexLock hold(mLock);
  if (mConnectionId.load() == 0) return false;
  try {
    PacketSnd ping(mOutputStream.get(), mConnectionId.load(), kPing, nullptr, mCompressor,
                   kVersionQueryLevel, mWideIds);
    ping.Send();
    PacketRcv reply(mInputStream.get(), nullptr, mCompressor, mWideIds);
    reply.Receive();
    return true;
  } catch (const xException&) {
    Close(false);
    return false;
  }
}

// The channel, the center and the session end in one hold of both locks, so that a Close
// racing an Open or a GetNotificationCenter sees all of them or none (StopNotifications).
void OC_Connection::Close(bool inNotifyServer) {
  {
    MutexLock connection(mLock);
    MutexLock network(sNetworkLock());
    StopNotifications(inNotifyServer);
    CloseSession(inNotifyServer);
  }
  // The proxy's destructor may talk to the server, which takes the connection lock: both locks
  // are taken here in their order.
  MutexLock connection(mLock);
  MutexLock network(sNetworkLock());
  DeleteSqlConnection();
  if (mRegistry) mRegistry->Clear();
}

// Under both locks: the goodbye (system method 2, no reply) when asked, then the socket. A
// failure on the way is not reported: the session is closed whatever the socket says.
void OC_Connection::CloseSession(bool inNotifyServer) {
  if (mConnectionId.load() != 0) {
    if (inNotifyServer) {
      DeleteSqlConnection();
      try {
        PacketSnd goodbye(mOutputStream.get(), mConnectionId.load(), kDisconnect, nullptr,
                          mCompressor, get_ProtocolVersion(), mWideIds);
        goodbye.Send();
      } catch (const xException&) {
        // The server may be gone already.
      }
    }
    mConnectionId.store(0);
  }
  if (mInputStream) {
    try {
      if (inNotifyServer) {
        mInputStream->Close();  // ends a TLS session, then closes the socket
      } else {
        EndpointOf(*mInputStream).close(false);
      }
    } catch (const xException&) {
      // A failing linger still leaves the socket closed.
    }
    mInputStream.reset();
  }
}

}  // namespace zel
