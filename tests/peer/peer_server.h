// peer::PeerServer: the scripted test server. It listens on 127.0.0.1 on an ephemeral port,
// plain or TLS, accepts clients one after the other and runs a script for each on its own
// thread. It is byte-level: frames are built and parsed by the peer's own codec, outside.
//
// A script reads like the conversation it stands for:
//
//   peer::PeerServer server([](peer::Conversation& c) {
//     c.Send({0x00, 0x00, 0x00, 0x07});          // greeting: connection id 7
//     peer::Bytes request = c.ReadFrame();       // one frame, by its length field
//     c.Expect({0xF2, 0xF2, 0xF2, 0xF2});        // or exact bytes
//     c.Send(reply);
//   });
//   ... the library connects to server.port() and talks ...
//   EXPECT_EQ(server.Finish(), "");              // the script ran to its end, nothing failed
//   EXPECT_EQ(server.received(0), expected);     // every byte the client sent on connection 0
//
// Bounds: every wait of a step (accept, handshake, read, write) has PeerOptions::bound; a
// stall has its own bound and also ends when the client closes or the test calls Release().
// A step that cannot complete throws ScriptFailure, which ends that connection's script and
// is reported by Finish(). When a script ends the peer closes the connection, so a client
// blocked in a receive always wakes. The destructor stops every wait and joins the thread.
//
// Misbehaviour: scripts cover most (never greet: Stall(); close after N bytes: Send N, then
// Close(); stall: Stall(); TLS keep-alive marker: SendKeepAlive()). PeerOptions::behaviour
// covers the rest: never accept a client (the listen queue is kept full, so a connect does not
// complete), or close in the middle of the client's TLS handshake.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/peer/peer_channel.h"
#include "tests/peer/tls_certs.h"

namespace peer {

using Bytes = std::vector<uint8_t>;

inline constexpr std::chrono::milliseconds kStepBound{10000};
inline constexpr std::chrono::milliseconds kStallBound{10000};

// One accepted connection, as its script sees it. Used only on the peer's thread.
class Conversation {
 public:
  Conversation(Channel& inChannel, size_t inIndex, std::chrono::milliseconds inBound)
      : mChannel(inChannel), mIndex(inIndex), mBound(inBound) {}

  // Which connection this is: 0 for the first client accepted.
  size_t index() const { return mIndex; }

  // Exactly inCount bytes; ScriptFailure when the client closes first or the bound passes.
  Bytes Read(size_t inCount);
  // Reads as many bytes as expected and fails the script on any difference.
  void Expect(const Bytes& inExpected);
  // One frame: the u32 at offset 4 (big-endian) is the length of the whole frame, header
  // included, as in plain and compressed frames; a length below 8 or above inMaxLength fails.
  Bytes ReadFrame(size_t inMaxLength = size_t{1} << 26);
  // Everything until the client closes; ScriptFailure when it does not close within the bound.
  Bytes ReadUntilClosed();

  void Send(const Bytes& inBytes);
  void Send(const void* inBytes, size_t inCount);
  // F1 F2 F3 F4 on its own (on TLS, its own record).
  void SendKeepAlive();

  // Neither reads nor writes until the test calls Release(), the client closes or the bound
  // passes (which is no failure: the script goes on).
  StallEnd Stall(std::chrono::milliseconds inBound = kStallBound);
  // Ends the connection now (TLS: one close_notify first). Later steps fail.
  void Close();

  // Every byte read from the client so far.
  const Bytes& received() const { return mReceived; }

 private:
  Clock::time_point Deadline() const { return Clock::now() + mBound; }

  Channel& mChannel;
  size_t mIndex;
  std::chrono::milliseconds mBound;
  Bytes mReceived;
};

enum class Behaviour {
  kRunScript,           // accept, handshake when TLS, run the script
  kNeverAccept,         // the listen queue is full: a client's connect never completes
  kCloseMidHandshake,   // accept, read the start of the client's TLS hello, close
};

struct PeerOptions {
  const TlsIdentity* tls = nullptr;  // serve TLS with this certificate and key; null: plain
  Behaviour behaviour = Behaviour::kRunScript;
  size_t connections = 1;            // clients accepted one after the other
  std::chrono::milliseconds bound = kStepBound;
  uint16_t port = 0;                 // 0: an ephemeral port; a taken port fails the constructor
  bool acceptWithoutBound = false;   // wait for each client until the peer is destroyed
};

class PeerServer {
 public:
  using Script = std::function<void(Conversation&)>;

  // Listens at once (port() is valid on return) and starts the peer's thread.
  explicit PeerServer(Script inScript, PeerOptions inOptions = {});
  ~PeerServer();
  PeerServer(const PeerServer&) = delete;
  PeerServer& operator=(const PeerServer&) = delete;

  uint16_t port() const { return mPort; }
  // Ends the current stall and every later one.
  void Release();

  // Waits (bounded) for the peer to finish; "" when every script ran to its end, otherwise
  // what went wrong, one line per connection. The results below are complete after it.
  std::string Finish(std::chrono::milliseconds inBound = std::chrono::milliseconds{30000});

  size_t accepted() const;
  // Application bytes the client sent on a connection (decrypted on TLS).
  Bytes received(size_t inConnection = 0) const;
  // Why the TLS handshake of a connection failed, "" when it did not.
  std::string handshake_error(size_t inConnection = 0) const;
  // Raw bytes the client sent after its TLS handshake failed, until it closed.
  Bytes raw_after_failed_handshake(size_t inConnection = 0) const;

 private:
  struct State;
  std::shared_ptr<State> mState;
  uint16_t mPort = 0;
};

}  // namespace peer
