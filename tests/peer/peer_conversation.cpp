// The steps of a peer script: exact reads, expectations, frames, sends, stalls, close.
#include <cstdio>

#include "tests/peer/peer_server.h"

namespace peer {

namespace {

// Builds the exact steps of a script on a channel that may deliver bytes in pieces. Read is the
// base: Expect and ReadFrame go through it, so the bytes they take are in mReceived even when the
// step then fails. Failures leave as ScriptFailure, with the progress made added to the text of a
// read.
std::string Hex(const Bytes& inBytes) {
  std::string text;
  char pair[4];
  for (uint8_t byte : inBytes) {
    std::snprintf(pair, sizeof pair, "%02X ", byte);
    text += pair;
  }
  // Drops the last separator: bytes 0A FF give "0A FF".
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

Bytes Conversation::Read(size_t inCount) {
  Bytes bytes(inCount);
  // Taken once, so all the pieces of this read share one deadline.
  const auto deadline = Deadline();
  size_t got = 0;
  try {
    while (got < inCount) {
      const size_t count = mChannel.ReadSome(bytes.data() + got, inCount - got, deadline);
      if (count == 0) throw ScriptFailure("the client closed");
      // Recorded piece by piece, so a read that fails halfway still leaves what arrived in the
      // record.
      mReceived.insert(mReceived.end(), bytes.begin() + static_cast<std::ptrdiff_t>(got),
                       bytes.begin() + static_cast<std::ptrdiff_t>(got + count));
      got += count;
    }
  } catch (const ScriptFailure& failure) {
    throw ScriptFailure("reading " + std::to_string(inCount) + " bytes, got " + std::to_string(got) +
                        ": " + failure.what());
  }
  return bytes;
}

void Conversation::Expect(const Bytes& inExpected) {
  // Reads no more than the expected length; further bytes stay for the next step.
  const Bytes got = Read(inExpected.size());
  if (got != inExpected) throw ScriptFailure("expected " + Hex(inExpected) + ", got " + Hex(got));
}

Bytes Conversation::ReadFrame(size_t inMaxLength) {
  Bytes frame = Read(8);
  // The length is big-endian at offset 4 and includes these 8 bytes: 00 00 00 1C is 28, so 20 more
  // are read.
  const size_t length = (size_t{frame[4]} << 24) | (size_t{frame[5]} << 16) | (size_t{frame[6]} << 8) | frame[7];
  // Below 8 the subtraction further down would wrap to a huge size; the upper limit is checked
  // before the buffer for the rest is allocated.
  if (length < 8 || length > inMaxLength) {
    throw ScriptFailure("a frame whose length field says " + std::to_string(length));
  }
  const Bytes rest = Read(length - 8);
  frame.insert(frame.end(), rest.begin(), rest.end());
  return frame;
}

Bytes Conversation::ReadUntilClosed() {
  Bytes bytes;
  const auto deadline = Deadline();
  uint8_t chunk[4096];
  try {
    // A count of 0 is the client's close and ends the loop; a time-out throws instead.
    while (size_t count = mChannel.ReadSome(chunk, sizeof chunk, deadline)) {
      bytes.insert(bytes.end(), chunk, chunk + count);
    }
  } catch (const ScriptFailure& failure) {
    throw ScriptFailure("waiting for the client to close, after " + std::to_string(bytes.size()) +
                        " bytes: " + failure.what());
  }
  mReceived.insert(mReceived.end(), bytes.begin(), bytes.end());
  return bytes;
}

void Conversation::Send(const Bytes& inBytes) { Send(inBytes.data(), inBytes.size()); }

void Conversation::Send(const void* inBytes, size_t inCount) {
  mChannel.WriteAll(static_cast<const uint8_t*>(inBytes), inCount, Deadline());
}

void Conversation::SendKeepAlive() { Send(Bytes{0xF1, 0xF2, 0xF3, 0xF4}); }

StallEnd Conversation::Stall(std::chrono::milliseconds inBound) {
  return mChannel.Stall(Clock::now() + inBound);
}

void Conversation::Close() { mChannel.Close(); }

}  // namespace peer
