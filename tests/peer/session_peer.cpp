// The session peer: a PeerServer whose script plays SessionScript on every connection and
// writes the conversation into a trace.
#include "tests/peer/session_peer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "tests/peer/peer_server.h"
#include "tests/peer/tls_certs.h"

namespace peer {

namespace {

constexpr size_t kSessions = 16;  // clients accepted one after the other
constexpr std::chrono::milliseconds kIdleBound = std::chrono::hours(1);  // a standalone read

std::string TraceLine(const Frame& inFrame) {
  const char* name = nullptr;
  switch (inFrame.command) {
    case kProtocolLevel: name = "level"; break;
    case kVersionText: name = "version text"; break;
    case kLogin: name = "login"; break;
    case kPing: name = "ping"; break;
    case kDisconnect: name = "disconnect"; break;
    default: break;
  }
  char line[64];
  if (name != nullptr) {
    std::snprintf(line, sizeof line, "%s 0x%X", name, inFrame.version);
  } else {
    std::snprintf(line, sizeof line, "request 0x%X 0x%X", inFrame.command, inFrame.version);
  }
  return line;
}

class Peer final : public SessionPeer {
 public:
  Peer(SessionSettings inSettings, const SessionPeer::Options& inOptions, RequestHandler inHandler)
      : mSettings(std::move(inSettings)), mHandler(std::move(inHandler)) {
    PeerOptions options;
    options.tls = inOptions.tls ? &TestPki::Get().server() : nullptr;
    options.connections = inOptions.untilStopped ? SIZE_MAX : kSessions;
    options.port = inOptions.port;
    if (inOptions.untilStopped) {
      options.bound = kIdleBound;
      options.acceptWithoutBound = true;
    }
    mServer = std::make_unique<PeerServer>([this](Conversation& c) { Play(c); }, options);
  }
  ~Peer() override { mServer.reset(); }  // stops the peer before the trace goes

  uint16_t port() const override { return mServer->port(); }

  std::vector<std::string> Trace(size_t inLines, std::chrono::seconds inWait) override {
    std::unique_lock<std::mutex> lock(mLock);
    mChanged.wait_for(lock, inWait, [&] { return mTrace.size() >= inLines; });
    return mTrace;
  }
  std::optional<LoginFields> LastLogin() override {
    std::lock_guard<std::mutex> lock(mLock);
    return mLogin;
  }
  std::vector<Request> Requests() override {
    std::lock_guard<std::mutex> lock(mLock);
    return mRequests;
  }

 private:
  void Add(std::string inLine) {
    std::lock_guard<std::mutex> lock(mLock);
    mTrace.push_back(std::move(inLine));
    mChanged.notify_all();
  }

  // One session: greeting, then request after request until the goodbye or the client leaves.
  void Play(Conversation& ioConversation) {
    SessionScript script(mSettings);
    Add("connect");
    const Bytes greeting = script.Greeting();
    if (greeting.empty()) {  // a server that never greets
      ioConversation.Stall();
      Add("closed");
      return;
    }
    if (!SendGreeting(ioConversation, greeting)) {
      Add("closed");
      return;
    }
    for (;;) {
      Bytes bytes;
      try {
        bytes = ioConversation.ReadFrame();
      } catch (const ScriptFailure&) {
        Add("closed");
        return;
      }
      Decoded request;
      try {
        request = Decode(bytes, script.WideIds());
      } catch (const CodecError& error) {
        Add(std::string("bad frame: ") + error.what());
        return;
      }
      // A request is recorded before it is answered: a client that holds its reply finds its
      // request among the recorded ones.
      if (mHandler) {
        Record(request.frame);
        bool taken = false;
        try {
          taken = mHandler(ioConversation, request, script.WideIds());
        } catch (const ScriptFailure&) {
          Add(TraceLine(request.frame));
          Add("closed");
          return;
        }
        if (taken) {
          Add(TraceLine(request.frame));
          continue;
        }
      }
      const SessionScript::Answer answer = script.Handle(request);
      {
        std::lock_guard<std::mutex> lock(mLock);
        if (!mHandler) mRequests.push_back(script.requests().back());  // else recorded above
        if (request.frame.command == kLogin) mLogin = script.login();
      }
      Add(TraceLine(request.frame));
      if (!answer.bytes.empty()) ioConversation.Send(answer.bytes);
      if (answer.close) {
        ioConversation.Close();
        Add("closed");
        return;
      }
    }
  }

  // The greeting at once, or trickled a byte at a time; false when the client left meanwhile.
  bool SendGreeting(Conversation& ioConversation, const Bytes& inGreeting) {
    if (mSettings.greetingGap.count() == 0) {
      ioConversation.Send(inGreeting);
      return true;
    }
    try {
      for (size_t i = 0; i < inGreeting.size(); ++i) {
        if (i > 0 && ioConversation.Stall(mSettings.greetingGap) == StallEnd::kClientClosed) return false;
        ioConversation.Send(&inGreeting[i], 1);
      }
    } catch (const ScriptFailure&) {
      return false;
    }
    return true;
  }

  void Record(const Frame& inFrame) {
    std::lock_guard<std::mutex> lock(mLock);
    mRequests.push_back(
        {inFrame.command, inFrame.target, inFrame.version, inFrame.paramCount, inFrame.params});
  }

  SessionSettings mSettings;
  RequestHandler mHandler;
  std::mutex mLock;
  std::condition_variable mChanged;
  std::vector<std::string> mTrace;
  std::vector<Request> mRequests;
  std::optional<LoginFields> mLogin;
  std::unique_ptr<PeerServer> mServer;  // last: its thread goes before the rest
};

}  // namespace

std::unique_ptr<SessionPeer> SessionPeer::Start(SessionSettings inSettings, Options inOptions) {
  return Start(std::move(inSettings), inOptions, nullptr);
}

std::unique_ptr<SessionPeer> SessionPeer::Start(SessionSettings inSettings, Options inOptions,
                                                RequestHandler inHandler) {
  try {
    return std::make_unique<Peer>(std::move(inSettings), inOptions, std::move(inHandler));
  } catch (const std::runtime_error&) {
    return nullptr;  // the port cannot be had
  }
}

std::unique_ptr<SessionPeer> SessionPeer::StartDemo(Options inOptions) {
  return Start(DemoSession(), inOptions);
}

uint16_t UnusedLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  uint16_t port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

bool LoopbackPortInUse(uint16_t inPort) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(inPort);
  const bool listening = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return listening;
}

}  // namespace peer
