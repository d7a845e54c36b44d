// The notification port of the peer: a PeerServer whose script answers the channel request,
// pushes the scripted frames and logs what the client sends back.
#include "tests/peer/notification_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "tests/peer/peer_server.h"
#include "tests/peer/session_script.h"

namespace peer {

namespace {

std::string Line(const char* inName, uint16_t inVersion, const uint64_t* inTarget = nullptr) {
  char line[80];
  if (inTarget != nullptr) {
    std::snprintf(line, sizeof line, "%s 0x%X 0x%llX", inName, inVersion,
                  static_cast<unsigned long long>(*inTarget));
  } else {
    std::snprintf(line, sizeof line, "%s 0x%X", inName, inVersion);
  }
  return line;
}

void PutNote(ParamWriter& ioParams, const Note& inNote) {
  ioParams.U32(inNote.code).StrA(inNote.source).StrA(inNote.text);
}

// The notification values count as one parameter, as a compound value does.
Bytes OneParameterFrame(const ParamWriter& inParams, uint64_t inTarget, uint32_t inCode, bool inWideIds) {
  Frame frame = inParams.ToFrame(inTarget, inCode);
  frame.paramCount = 1;
  return EncodePlain(frame, inWideIds);
}

// Longer than a test waits for a call to return, so a client that waits for the answer for
// ever is caught.
constexpr std::chrono::milliseconds kSilenceBound{30000};

class Peer final : public NotificationPeer {
 public:
  explicit Peer(NotificationSettings inSettings) : mSettings(std::move(inSettings)) {
    PeerOptions options;
    options.connections = mSettings.connections;
    mServer = std::make_unique<PeerServer>([this](Conversation& c) { Play(c); }, options);
  }
  ~Peer() override {
    Release();
    mServer.reset();  // stops the peer before the log goes
  }

  uint16_t port() const override { return mServer->port(); }

  std::vector<std::string> Log(size_t inLines, std::chrono::seconds inWait) override {
    std::unique_lock<std::mutex> lock(mLock);
    mChanged.wait_for(lock, inWait, [&] { return mLog.size() >= inLines; });
    return mLog;
  }

  void Release() override {
    std::lock_guard<std::mutex> lock(mLock);
    mReleased = true;
    mChanged.notify_all();
  }

  std::string Finish() override { return mServer->Finish(); }
  Bytes Received(size_t inConnection) override { return mServer->received(inConnection); }

 private:
  void Add(std::string inLine) {
    std::lock_guard<std::mutex> lock(mLock);
    mLog.push_back(std::move(inLine));
    mChanged.notify_all();
  }

  Frame ReadFrom(Conversation& ioConversation) {
    return Decode(ioConversation.ReadFrame(), mSettings.wideIds).frame;
  }

  void Play(Conversation& ioConversation) {
    const Frame request = ReadFrom(ioConversation);
    if (request.command != kOpenChannel || request.paramCount != 0) {
      Add("unexpected request " + std::to_string(request.command));
      return;
    }
    Add(Line("channel", request.version, &request.target));
    switch (mSettings.answer) {
      case NotificationSettings::Answer::kAccept:
        ioConversation.Send(EncodePlain(ParamWriter(mSettings.wideIds).ToFrame(mSettings.connectionId, kReplyOk),
                                        mSettings.wideIds));
        break;
      case NotificationSettings::Answer::kRefuse: {
        ParamWriter error(mSettings.wideIds);
        error.U32(0x80005).StrA("No notifications for this session.");
        ioConversation.Send(EncodePlain(error.ToFrame(mSettings.connectionId, kErrorReply), mSettings.wideIds));
        break;
      }
      case NotificationSettings::Answer::kClose:
        ioConversation.Close();
        Add("dropped");
        return;
      case NotificationSettings::Answer::kSilent:
        ioConversation.Stall(kSilenceBound);
        Add("silence ended");
        return;
      case NotificationSettings::Answer::kTrickle: {
        const Bytes answer =
            EncodePlain(ParamWriter(mSettings.wideIds).ToFrame(mSettings.connectionId, kReplyOk), mSettings.wideIds);
        for (uint8_t byte : answer) {
          ioConversation.Send(&byte, 1);
          if (ioConversation.Stall(kTrickleGap) == StallEnd::kClientClosed) {
            Add("trickle ended");
            return;
          }
        }
        Add("trickle done");
        break;
      }
    }
    if (mSettings.silentReader) {
      {
        std::unique_lock<std::mutex> lock(mLock);
        mChanged.wait_for(lock, kSilenceBound, [&] { return mReleased; });
      }
      try {
        for (const Bytes& push : mSettings.pushes) ioConversation.Send(push);
      } catch (const ScriptFailure&) {
        if (!mSettings.keepOpenWhenFull) throw;
      }
      Add("pushed");
      ioConversation.Stall(kSilenceBound);
      Add("silence ended");
      return;
    }
    for (const Bytes& push : mSettings.pushes) ioConversation.Send(push);
    if (mSettings.dropAfterPushes) {
      ioConversation.Close();
      Add("dropped");
      return;
    }
    ReadUntilTheClientCloses(ioConversation);
    if (mSettings.holdOpen) {
      std::unique_lock<std::mutex> lock(mLock);
      mChanged.wait_for(lock, kStallBound, [&] { return mReleased; });
    }
  }

  void ReadUntilTheClientCloses(Conversation& ioConversation) {
    for (;;) {
      Frame frame;
      try {
        frame = ReadFrom(ioConversation);
      } catch (const ScriptFailure&) {
        Add("closed");
        return;
      }
      if (frame.command == kReplyOk && frame.paramCount == 0) {
        Add(Line("ack", frame.version, &frame.target));
      } else if (frame.command == kDisconnect && frame.paramCount == 0) {
        Add(Line("disconnect", frame.version));
      } else {
        Add("frame " + std::to_string(frame.command));
      }
    }
  }

  NotificationSettings mSettings;
  std::mutex mLock;
  std::condition_variable mChanged;
  std::vector<std::string> mLog;
  bool mReleased = false;
  std::unique_ptr<PeerServer> mServer;  // last: its thread goes before the rest
};

}  // namespace

Bytes OneNotificationFrame(uint64_t inConnectionId, const Note& inNote, bool inWideIds) {
  ParamWriter params(inWideIds);
  PutNote(params, inNote);
  return OneParameterFrame(params, inConnectionId, kOneNotification, inWideIds);
}

Bytes NotificationListFrame(uint64_t inConnectionId, const std::vector<Note>& inNotes, bool inWideIds) {
  ParamWriter params(inWideIds);
  params.U32(static_cast<uint32_t>(inNotes.size()));
  for (const Note& note : inNotes) PutNote(params, note);
  return OneParameterFrame(params, inConnectionId, kNotificationList, inWideIds);
}

Bytes OtherFrame(uint64_t inConnectionId, uint32_t inCode, bool inWideIds) {
  ParamWriter params(inWideIds);
  params.U32(0xCAFE);
  return EncodePlain(params.ToFrame(inConnectionId, inCode), inWideIds);
}

namespace {

enum class End { kClient, kPeer };

// The descriptor of this process's TCP socket at one end of a connection to the loopback port:
// the client's end is connected to it, the peer's was accepted on it; -1 when there is none.
int FindEnd(uint16_t inPort, End inEnd) {
  for (int fd = 3; fd < 4096; ++fd) {
    sockaddr_in local{};
    sockaddr_in remote{};
    socklen_t localSize = sizeof local;
    socklen_t remoteSize = sizeof remote;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
        getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0 ||
        local.sin_family != AF_INET) {
      continue;
    }
    const uint16_t port = ntohs(inEnd == End::kClient ? remote.sin_port : local.sin_port);
    if (port == inPort) return fd;
  }
  return -1;
}

}  // namespace

bool ShrinkChannelBuffers(uint16_t inPort) {
  const int client = FindEnd(inPort, End::kClient);
  const int server = FindEnd(inPort, End::kPeer);
  if (client < 0 || server < 0) return false;
  const int small = 1024;  // the system rounds it up to its minimum
  return setsockopt(client, SOL_SOCKET, SO_SNDBUF, &small, sizeof small) == 0 &&
         setsockopt(server, SOL_SOCKET, SO_RCVBUF, &small, sizeof small) == 0;
}

bool WaitUntilAThreadBlocksInSend(std::chrono::milliseconds inBound) {
  const auto deadline = std::chrono::steady_clock::now() + inBound;
  do {
    // The system call each thread of this process sleeps in: a TCP send that waits for room
    // in its socket's send buffer sleeps in sendto (44 on x86-64) or sendmsg (46).
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      std::ifstream call(task.path() / "syscall");
      long number = -1;
      if ((call >> number) && (number == 44 || number == 46)) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

namespace {

// Whether a thread of this process sleeps in sendto (44 on x86-64) or sendmsg (46) on inFd:
// /proc/self/task/*/syscall holds the number, then the arguments in hex.
bool AThreadSendsOn(int inFd) {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream call(task.path() / "syscall");
    long number = -1;
    unsigned long fd = 0;
    if ((call >> number) && (number == 44 || number == 46) && (call >> std::hex >> fd) &&
        fd == static_cast<unsigned long>(inFd)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool WaitUntilTheClientBlocksInSend(uint16_t inPort, std::chrono::milliseconds inBound) {
  const int client = FindEnd(inPort, End::kClient);
  if (client < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + inBound;
  do {
    // Seen in every sample over 100 ms: a send that merely passes through is not taken for
    // one that waits for room.
    int seen = 0;
    while (seen < 6 && AThreadSendsOn(client)) {
      ++seen;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (seen == 6) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

std::unique_ptr<NotificationPeer> NotificationPeer::Start(NotificationSettings inSettings) {
  try {
    return std::make_unique<Peer>(std::move(inSettings));
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace peer
