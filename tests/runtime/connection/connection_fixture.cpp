// The connection tests' fixture.
#include "tests/runtime/connection/connection_fixture.h"

#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel::test {

// The peer is kept in mPeer, so another call in the same test replaces the one before it. The
// result is null when no peer could be started. The last argument of CreateConnection is the
// time-out in seconds.
smart_ptr<I_Connection> ConnectionTest::Connect(peer::SessionSettings inSettings,
                                                peer::SessionPeer::Options inOptions,
                                                const char* inEncoding) {
  mPeer = peer::SessionPeer::Start(std::move(inSettings), inOptions);
  if (!mPeer) return nullptr;
  return oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"), inEncoding,
                                   mPeer->port(), 5);
}

smart_ptr<I_Connection> ConnectionTest::ConnectNowhere(uint16_t inPort) {
  return oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"), nullptr,
                                   inPort, 5);
}

// The connection must be open, since before that it has no streams to give the packets.
uint32_t ConnectionTest::Call(I_Connection& inConnection, uint32_t inCommand) {
  smart_ptr<I_Connection> connection(&inConnection);
  // Held from the request until its reply has been checked, so that another thread taking the same
  // lock cannot put its own request in between and read the wrong reply.
  MutexLock hold(*inConnection.get_Mutex());
  PacketSnd request(inConnection.get_OutputStream().get(), inConnection.get_ConnectionID64(),
                    inCommand, connection);
  request.Send();
  PacketRcv reply(inConnection.get_InputStream().get(), connection);
  reply.Receive();
  return inConnection.CheckReply(&reply, 79);
}

uint16_t ConnectionTest::ClosedPort() { return peer::UnusedLoopbackPort(); }

}  // namespace zel::test
