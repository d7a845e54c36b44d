// What the fuzz targets share: the input split into control bytes and wire bytes, the oracle's
// checks (a failed check prints what and aborts, which libFuzzer reports as a crash), the
// error codes a reader of server bytes may raise, and a loopback peer that sends given bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace zel::fuzz {

using Bytes = std::vector<uint8_t>;

// The fuzzer's input: control bytes taken from the front one at a time (0 once they run out),
// then the rest as the bytes a server sends.
class Input {
 public:
  Input(const uint8_t* inData, size_t inSize) : mData(inData), mSize(inSize) {}
  uint8_t U8() { return mAt < mSize ? mData[mAt++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(U8() << 8 | U8()); }
  uint32_t U32() { return uint32_t{U16()} << 16 | U16(); }
  std::span<const uint8_t> Take(size_t inCount);
  std::span<const uint8_t> Rest() { return Take(mSize - mAt); }
  size_t Left() const { return mSize - mAt; }

 private:
  const uint8_t* mData;
  size_t mSize;
  size_t mAt = 0;
};

// The oracle: a false condition prints the message and aborts.
void Check(bool inCondition, const char* inWhat);

// The largest single allocation of the process since the last ResetLargestAllocation (every
// thread's, through the sanitizer's allocation hook).
void ResetLargestAllocation();
size_t LargestAllocation();
// No reply may make the client allocate far more than it sent: from LimitAllocationsFor (which
// resets the largest) to CheckAllocationsFor, no single allocation is above 4 MiB (the
// library's own fixed buffers) and 64 bytes per byte that came. One above it aborts at once,
// in the allocation, so that the report shows where it was made.
void LimitAllocationsFor(size_t inBytesSent);
void CheckAllocationsFor(size_t inBytesSent);
// Runs the target's test of one input between LimitAllocationsFor and CheckAllocationsFor, so
// that the largest allocation it caused is held to the bytes it sent. Returns 0 for libFuzzer.
int RunBounded(int (*inTestOne)(const uint8_t*, size_t), const uint8_t* inData, size_t inSize);

// The codes a reader of server bytes may raise on what a server sent: a malformed frame
// (0x82515), a version above the highest (0x82514), the stream's own when the bytes run out or
// a time-out comes (0x60508, 0x6050D, 0x6050A).
bool IsReplyError(uint32_t inCode);

// Runs inCall. Returns true when it returned. When it raised a zel::xException, the code must
// be one of inAllowed (IsReplyError when empty): false. Anything else raised is an oracle failure.
bool Sound(const std::function<void()>& inCall, std::initializer_list<uint32_t> inAllowed = {});
// Runs inCall: true when it returned, false when it raised any zel::xException (a server's
// error reply carries any code); anything else raised is an oracle failure.
bool Survives(const std::function<void()>& inCall);
// The code of the last failure Sound or Survives saw (0 when the call returned).
uint32_t LastCode();

// A loopback TCP server on 127.0.0.1 for one client at a time: Serve starts a thread that
// accepts the next client, sends it the bytes, ends its side of the sending (so the client
// reads end-of-stream after the last byte, and no read waits for ever), reads and drops what
// the client sends until it closes, and closes. Finish waits for that thread.
class LoopbackPeer {
 public:
  LoopbackPeer();
  ~LoopbackPeer();
  uint16_t port() const { return mPort; }
  void Serve(std::span<const uint8_t> inBytes);
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> mState;
  uint16_t mPort = 0;
};

// Frames the way a server of that level answers (the peer's own codec), for the prefixes the
// connection targets play before the fuzzed part.
Bytes Greeting(uint32_t inConnectionId);
Bytes ReplyFrame(uint32_t inCommand, const Bytes& inParams, uint16_t inParamCount,
                 uint16_t inVersion = 0x378);
// Greeting (id 7), the level query's reply (one i16: inLevel) and the login reply (79; from
// level 0x364 a u16 notification port 0).
Bytes OpeningFor(uint16_t inLevel);

}  // namespace zel::fuzz

namespace zel {
class I_Connection;
template <class T> class smart_ptr;
}  // namespace zel

namespace zel::fuzz {

// Starts the library once per process, with a packet cache of 1 MiB.
void StartLibrary();

// A connection to the peer, opened: the peer sends inOpening then inRest. Null when the
// opening failed (with a library error: anything else is an oracle failure).
smart_ptr<I_Connection> OpenThrough(LoopbackPeer& ioPeer, const Bytes& inOpening,
                                    std::span<const uint8_t> inRest);

}  // namespace zel::fuzz
