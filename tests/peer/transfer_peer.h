// peer::TransferPeer: the server's side of file transfers, for a SessionPeer's request handler.
// A request whose command has a script starts one exchange in the script's protocol and
// direction; the peer keeps every frame the client sent in it.
//
//   first chunk protocol, upload:    request, {chunk 15 -> 79}..., final reply
//   second protocol, upload:         request, client 79|87 -> server 79|87, {chunk -> 79}...,
//                                    final reply
//   first chunk protocol, download:  request, {server chunk -> client 79}..., final reply;
//                                    after the client's 69 nothing more
//   second protocol, download:       request, server 79|87 -> client 79|87,
//                                    {server chunk -> client 79|87}..., final reply
//
// Chunk frames: command 15, u32 n, u64 bytes still to come, n bytes; target 0, version 0x300.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/peer/session_peer.h"
#include "tests/peer/wire_codec.h"

namespace peer {

inline constexpr uint32_t kChunkFrame = 15;
inline constexpr uint32_t kRefusalFrame = 87;
inline constexpr uint32_t kAbortFrame = 69;
inline constexpr uint32_t kUploadFile = 22;    // system methods of the session
inline constexpr uint32_t kDownloadFile = 24;
inline constexpr size_t kLargestChunk = 102400;

struct TransferScript {
  enum class Direction { kUpload, kDownload };
  enum class Form { kChunks, kChunks2 };
  // What the server sends where a chunk of a download is due.
  enum class Instead {
    kChunk,          // the chunk itself
    kFinalError,     // its final reply, an error (finalError, finalMessage): the exchange ends
    kAcknowledge,    // a 79 frame; the client's answer is read, then the final reply
    kOverlongChunk,  // a chunk that claims 10 bytes more than it carries; nothing follows
    kError,          // an error frame (finalError, finalMessage); the client's answer is read,
                     // then the final reply
  };

  Direction direction = Direction::kUpload;
  Form form = Form::kChunks2;
  bool firstReply = false;      // the request is answered with 79 before the exchange
  uint32_t firstError = 0;      // with firstReply: the request is refused with this error instead
  bool ready = true;            // second protocol: the server's readiness frame is 79, else 87
  std::optional<size_t> refuseChunk;  // upload: this chunk (from 0) is answered with 87
  Bytes file;                   // download: what the server sends
  size_t chunkSize = kLargestChunk;
  size_t insteadAt = 0;         // download: the chunk (from 0) that instead replaces
  Instead instead = Instead::kChunk;
  uint32_t finalError = 0;      // not 0: the final reply is this error
  Bytes finalParams;            // the parameters of a final reply of code 79 (as one)
  bool silentAfterRefusal = false;  // the client's 87 is not answered: nothing more is sent,
                                    // and the connection is held open until the client closes
  bool closeAfterAbort = false;     // the connection is closed once the client's 69 is read
  std::string finalMessage = "The transfer failed.";
};

// One frame the client sent during an exchange, and a chunk's parameters.
struct ClientFrame {
  Decoded decoded;
  Bytes wire;
  uint32_t length = 0;
  uint64_t stillToCome = 0;
  Bytes bytes;
  uint32_t command() const { return decoded.frame.command; }
};

struct Exchange {
  Frame request;
  std::vector<ClientFrame> frames;
  Bytes received;          // upload: the chunks' bytes, in order
  std::string problem;     // "" unless the client sent a frame the protocol has no place for
};

class TransferPeer {
 public:
  TransferPeer();
  // The exchange that a request with this command starts.
  void Script(uint32_t inCommand, TransferScript inScript);
  // For SessionPeer::Start; it shares its state with this object.
  RequestHandler Handler();
  // The exchanges so far, once there are at least inCount or the wait has passed.
  std::vector<Exchange> Exchanges(size_t inCount = 1,
                                  std::chrono::seconds inWait = std::chrono::seconds(10)) const;

 private:
  struct State;
  std::shared_ptr<State> mState;
};

}  // namespace peer
