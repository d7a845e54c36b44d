// peer::NotificationPeer: the server's notification port on loopback. It answers the client's
// channel request (system method 19), pushes its scripted frames (notifications of codes 84
// and 85, frames of other codes, broken frames), then reads what the client sends until it
// closes and keeps that as a log a test compares line by line:
//
//   "channel 0x378 0x1234"   the request, with its header level and target
//   "ack 0x300 0x1234"       an acknowledgement (code 79), header level and target
//   "disconnect 0x378"       the client's goodbye (system method 2)
//   "closed"                 the client closed its socket
//
// Every wait of the peer is bounded, so a client fault fails the test instead of hanging it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/peer/wire_codec.h"

namespace peer {

inline constexpr uint32_t kOpenChannel = 19;
inline constexpr uint32_t kOneNotification = 84;
inline constexpr uint32_t kNotificationList = 85;
inline constexpr uint32_t kCreateCenter = 18;

// One notification as it travels: u32 code, String source, String text.
struct Note {
  uint32_t code = 0;
  std::string source;
  std::string text;
};

// A frame of code 84 with one notification, or of code 85 with a u32 count and the list;
// either counts as one parameter.
Bytes OneNotificationFrame(uint64_t inConnectionId, const Note& inNote, bool inWideIds = false);
Bytes NotificationListFrame(uint64_t inConnectionId, const std::vector<Note>& inNotes,
                            bool inWideIds = false);
// A frame of any other code, carrying one u32.
Bytes OtherFrame(uint64_t inConnectionId, uint32_t inCode, bool inWideIds = false);

struct NotificationSettings {
  uint64_t connectionId = 0x1234;
  bool wideIds = false;
  // The channel request: answered with 79, with the server's error, by closing the socket,
  // not at all (the peer stalls until the client closes or the stall's bound passes), or with
  // 79 a byte at a time, kTrickleGap apart, until the client closes.
  enum class Answer { kAccept, kRefuse, kClose, kSilent, kTrickle };
  Answer answer = Answer::kAccept;
  std::vector<Bytes> pushes = {};  // sent in order once the channel is open
  bool dropAfterPushes = false;  // the server then closes the channel itself
  // After the client has closed, the peer keeps its own end open until Release() (or the
  // bound passes), so that a client waiting for the server's close would hang.
  bool holdOpen = false;
  size_t connections = 1;        // channels accepted one after the other
  // A server that stops taking acknowledgements: the pushes wait for Release() (so that a test
  // can shrink the buffers first, ShrinkChannelBuffers), and after them the peer reads nothing
  // until the client closes or the silence's bound (30 s) passes.
  bool silentReader = false;
  // With silentReader: a push the client does not take within the step's bound ends the
  // pushes, not the channel, which the peer keeps open all the same (reading nothing), so that
  // a client's send stays blocked until the client itself gives up.
  bool keepOpenWhenFull = false;
};

// Longer than any time-out of the tests, shorter than a test waits for a call to return.
inline constexpr std::chrono::milliseconds kTrickleGap{400};

// The two ends of a notification channel to the peer's port inPort, both in this process: the
// client's socket (connected to the port) gets a small send buffer and the peer's (accepted on
// it) a small receive buffer, so that a client sending acknowledgements to a peer that reads
// none fills them after a few thousand frames. False when either end is not found.
bool ShrinkChannelBuffers(uint16_t inPort);
// Waits up to inBound until a thread of this process is blocked in a send, waiting for room
// in its socket's send buffer (read from the kernel's record of the system call each thread
// sleeps in, on x86-64 Linux); false when none is.
bool WaitUntilAThreadBlocksInSend(std::chrono::milliseconds inBound);
// Waits up to inBound until a thread of this process is blocked in a send on the client's end
// of a channel to the peer's port inPort (that socket's descriptor is the call's first
// argument), and still is 100 ms later; false otherwise. The peer's own sends, on its end,
// do not count.
bool WaitUntilTheClientBlocksInSend(uint16_t inPort, std::chrono::milliseconds inBound);

class NotificationPeer {
 public:
  // Null when no port can be had.
  static std::unique_ptr<NotificationPeer> Start(NotificationSettings inSettings);
  virtual ~NotificationPeer() = default;

  virtual uint16_t port() const = 0;
  // The log so far, once it has at least inLines lines or the wait has passed.
  virtual std::vector<std::string> Log(size_t inLines = 0,
                                       std::chrono::seconds inWait = std::chrono::seconds(10)) = 0;
  // Ends a hold (holdOpen).
  virtual void Release() = 0;
  // Waits for the peer to finish; "" when every channel's script ran to its end.
  virtual std::string Finish() = 0;
  // Every byte the client sent on a channel; complete after Finish.
  virtual Bytes Received(size_t inConnection = 0) = 0;
};

}  // namespace peer
