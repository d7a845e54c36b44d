// peer::SessionPeer: the scripted server on loopback that plays sessions (session_script.h),
// plain or TLS, one connection after another, and keeps the conversation as a trace a test can
// compare line by line:
//
//   "connect", "level 0x300", "version text 0x300", "login 0x378", "ping 0x300",
//   "disconnect 0x378", "request 0xABCD 0x378", "closed"
//
// Every wait of the peer is bounded, so a client fault fails the test instead of hanging it;
// only the standalone program (Options::untilStopped) waits for its next client without bound.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/peer/session_script.h"

namespace peer {

class Conversation;

// Takes over a request of the session before the script answers it: true when it answered the
// request itself, on the conversation (with as many frames both ways as its exchange needs).
using RequestHandler = std::function<bool(Conversation&, const Decoded&, bool inWideIds)>;

class SessionPeer {
 public:
  struct Options {
    bool tls = false;
    uint16_t port = 0;  // 0: an ephemeral port
    // The standalone program: client after client until the peer is destroyed, the next
    // client awaited without bound, and an hour for each read of a session (an application
    // may sit idle). Otherwise 16 clients, each wait bounded by kStepBound.
    bool untilStopped = false;
  };

  // Null when the port cannot be had (a fixed port already taken).
  static std::unique_ptr<SessionPeer> Start(SessionSettings inSettings, Options inOptions);
  // The same, with a handler that answers the requests it takes over before the script does.
  static std::unique_ptr<SessionPeer> Start(SessionSettings inSettings, Options inOptions,
                                            RequestHandler inHandler);
  static std::unique_ptr<SessionPeer> Start(SessionSettings inSettings) {
    return Start(std::move(inSettings), Options{});
  }
  // The example's server, DemoSession(): any user, password "demo", level 0x378. With TLS,
  // the test CA is made the process's trust store (SSL_CERT_FILE).
  static std::unique_ptr<SessionPeer> StartDemo(Options inOptions);
  static std::unique_ptr<SessionPeer> StartDemo(bool inTls) { return StartDemo({.tls = inTls}); }

  virtual ~SessionPeer() = default;
  virtual uint16_t port() const = 0;

  // The trace so far, once it has at least inLines lines or the wait has passed.
  virtual std::vector<std::string> Trace(size_t inLines = 0,
                                         std::chrono::seconds inWait = std::chrono::seconds(10)) = 0;
  // The last login the peer read.
  virtual std::optional<LoginFields> LastLogin() = 0;
  // Every request of every session, in order.
  virtual std::vector<Request> Requests() = 0;
};

// A loopback port on which nothing listens (it was free a moment ago).
uint16_t UnusedLoopbackPort();

// Whether something on this machine already listens on the loopback port.
bool LoopbackPortInUse(uint16_t inPort);

}  // namespace peer
