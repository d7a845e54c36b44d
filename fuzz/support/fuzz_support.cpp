// The fuzz targets' shared helpers. The loopback peer speaks POSIX directly, as the test peer
// does: it stands outside the library.
#include "fuzz/support/fuzz_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/errors/xException.h"
#include "runtime/errors/Errors.h"
#include "tests/peer/wire_codec.h"

namespace zel::fuzz {

std::span<const uint8_t> Input::Take(size_t inCount) {
  // Comparing with the bytes left, rather than adding to mAt, can't overflow on a huge count. With
  // 10 bytes and mAt at 8, Take(5) returns 2 bytes, and later calls return empty spans.
  const size_t count = inCount < mSize - mAt ? inCount : mSize - mAt;
  std::span<const uint8_t> part(mData + mAt, count);
  mAt += count;
  return part;
}

void Check(bool inCondition, const char* inWhat) {
  if (inCondition) return;
  std::fprintf(stderr, "oracle failed: %s\n", inWhat);
  std::abort();
}

namespace {

std::atomic<size_t> gLargest{0};
// SIZE_MAX means no bound. Both values are atomic because the hook runs on whichever thread
// allocates, the peer's thread included.
std::atomic<size_t> gBound{SIZE_MAX};

// An allocation above the bound stops the process at once, so that the report shows where.
void OnMalloc(const volatile void*, size_t inSize) {
  size_t largest = gLargest.load(std::memory_order_relaxed);
  // A failed exchange reloads largest, so the loop ends once this size is stored or another thread
  // has recorded one at least as large.
  while (inSize > largest && !gLargest.compare_exchange_weak(largest, inSize)) {
  }
  if (inSize > gBound.load(std::memory_order_relaxed)) {
    std::fprintf(stderr, "oracle failed: an allocation of %zu bytes, above the bound of %zu\n",
                 inSize, gBound.load());
    std::abort();
  }
}
void OnFree(const volatile void*) {}

// Installed before any target runs.
const int gHooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);

// Limits one allocation, not their sum: 4 MiB plus 64 bytes for each byte sent. For 100 bytes that
// is 4194304 + 6400 = 4200704.
size_t BoundFor(size_t inBytesSent) { return (size_t{4} << 20) + 64 * inBytesSent; }

}  // namespace

void ResetLargestAllocation() { gLargest.store(0); }
size_t LargestAllocation() { return gLargest.load(); }

void LimitAllocationsFor(size_t inBytesSent) {
  Check(gHooked != 0, "the allocation hook is installed");
  ResetLargestAllocation();
  gBound.store(BoundFor(inBytesSent));
}

void CheckAllocationsFor(size_t inBytesSent) {
  // The bound is lifted first, so that allocations made after the measured call, reporting
  // included, don't stop the process.
  gBound.store(SIZE_MAX);
  const size_t largest = LargestAllocation();
  if (largest <= BoundFor(inBytesSent)) return;
  std::fprintf(stderr, "oracle failed: an allocation of %zu bytes for %zu bytes sent\n", largest,
               inBytesSent);
  std::abort();
}

int RunBounded(int (*inTestOne)(const uint8_t*, size_t), const uint8_t* inData, size_t inSize) {
  LimitAllocationsFor(inSize);
  inTestOne(inData, inSize);
  CheckAllocationsFor(inSize);
  return 0;
}

bool IsReplyError(uint32_t inCode) {
  return inCode == err::kMalformedFrame || inCode == err::kVersionTooHigh ||
         inCode == err::kPeerClosed || inCode == err::kShortReceive || inCode == err::kReceive;
}

namespace {
// Kept per thread: LastCode answers for the latest Sound or Survives call on the calling thread,
// and is 0 if that call threw nothing.
thread_local uint32_t tLastCode = 0;
}

uint32_t LastCode() { return tLastCode; }

bool Sound(const std::function<void()>& inCall, std::initializer_list<uint32_t> inAllowed) {
  tLastCode = 0;
  try {
    inCall();
    return true;
  } catch (const xException& error) {
    tLastCode = error.get_ErrorCode();
    // An empty list stands for the IsReplyError codes. A list with entries replaces that set, so a
    // caller that still expects, say, kPeerClosed must name it too.
    bool allowed = inAllowed.size() == 0 && IsReplyError(tLastCode);
    for (const uint32_t code : inAllowed) allowed = allowed || code == tLastCode;
    if (!allowed) {
      std::fprintf(stderr, "oracle failed: unexpected error 0x%X\n", tLastCode);
      std::abort();
    }
    return false;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "oracle failed: not a library error: %s\n", error.what());
    std::abort();
  }
}

// Looser than Sound: an xException with any code is an accepted outcome, left in LastCode for the
// caller to inspect.
bool Survives(const std::function<void()>& inCall) {
  tLastCode = 0;
  try {
    inCall();
    return true;
  } catch (const xException& error) {
    tLastCode = error.get_ErrorCode();
    return false;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "oracle failed: not a library error: %s\n", error.what());
    std::abort();
  }
}

// ---- the loopback peer ----

struct LoopbackPeer::State {
  int listener = -1;
  std::thread thread;
};

namespace {

constexpr int kWaitMilliseconds = 10000;  // every wait of the peer is bounded by this

// Serves one connection. The bytes come by value, so the thread owns them and the caller's buffer
// may go away.
void Serve1(int inListener, Bytes inBytes) {
  pollfd wait{inListener, POLLIN, 0};
  // If no client connects in time the thread ends, which keeps the join in Finish from blocking
  // forever.
  if (poll(&wait, 1, kWaitMilliseconds) != 1) return;
  const int fd = accept(inListener, nullptr, nullptr);
  if (fd < 0) return;
  size_t sent = 0;
  while (sent < inBytes.size()) {
    // send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, a client that
    // has already closed would raise SIGPIPE and end the process.
    const ssize_t n = send(fd, inBytes.data() + sent, inBytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  // Ends only the sending side: the client sees end of stream after the last byte instead of
  // waiting for more, while its requests can still be read.
  shutdown(fd, SHUT_WR);
  char drop[4096];
  for (;;) {
    pollfd readable{fd, POLLIN, 0};
    if (poll(&readable, 1, kWaitMilliseconds) != 1) break;
    // Requests are read and dropped until the client closes. Closing with unread data can reset
    // the connection and lose replies the client hasn't read yet.
    if (recv(fd, drop, sizeof drop, 0) <= 0) break;
  }
  close(fd);
}

}  // namespace

LoopbackPeer::LoopbackPeer() : mState(new State) {
  mState->listener = socket(AF_INET, SOCK_STREAM, 0);
  Check(mState->listener >= 0, "loopback socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Check(bind(mState->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0,
        "loopback bind");
  // From here the kernel queues connections, so a client may connect before Serve1 reaches accept.
  Check(listen(mState->listener, 4) == 0, "loopback listen");
  socklen_t length = sizeof address;
  // The port was left 0 in bind, so the system chose a free one; it is read back here.
  getsockname(mState->listener, reinterpret_cast<sockaddr*>(&address), &length);
  mPort = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
  // The thread still uses the listener, so it must be joined before the close.
  Finish();
  close(mState->listener);
}

void LoopbackPeer::Serve(std::span<const uint8_t> inBytes) {
  // Assigning to a thread that is still joinable would terminate the process, so the previous run
  // is joined first.
  Finish();
  mState->thread = std::thread(Serve1, mState->listener, Bytes(inBytes.begin(), inBytes.end()));
}

void LoopbackPeer::Finish() {
  if (mState->thread.joinable()) mState->thread.join();
}

// ---- wire prefixes ----

Bytes Greeting(uint32_t inConnectionId) {
  return peer::ParamWriter().U32(inConnectionId).bytes();
}

Bytes ReplyFrame(uint32_t inCommand, const Bytes& inParams, uint16_t inParamCount,
                 uint16_t inVersion) {
  // The parameter count is written as given, not derived from inParams, so the caller must keep
  // the two in step.
  peer::Frame frame;
  frame.version = inVersion;
  frame.target = 0;
  frame.command = inCommand;
  frame.paramCount = inParamCount;
  frame.params = inParams;
  return peer::EncodePlain(frame, false);
}

Bytes OpeningFor(uint16_t inLevel) {
  Bytes all = Greeting(7);
  const Bytes level = ReplyFrame(79, peer::ParamWriter().I16(static_cast<int16_t>(inLevel)).bytes(), 1);
  all.insert(all.end(), level.begin(), level.end());
  // From 0x364 the login reply carries one u16 of 0; below that it has no parameters. So 0x378
  // gets the u16 and 0x360 an empty frame.
  const Bytes login = inLevel >= 0x364 ? ReplyFrame(79, peer::ParamWriter().U16(0).bytes(), 1)
                                       : ReplyFrame(79, {}, 0);
  all.insert(all.end(), login.begin(), login.end());
  return all;
}

}  // namespace zel::fuzz

#include "ostrana/Client.h"

namespace zel::fuzz {

void StartLibrary() {
  // The static makes the library start once per process; later calls only check the stored result.
  static const bool started = oclient::OstranaInitC(1u << 20) != 0;
  Check(started, "the library starts");
}

smart_ptr<I_Connection> OpenThrough(LoopbackPeer& ioPeer, const Bytes& inOpening,
                                    std::span<const uint8_t> inRest) {
  StartLibrary();
  Bytes all = inOpening;
  all.insert(all.end(), inRest.begin(), inRest.end());
  // All replies are sent without waiting for requests, so inRest must hold them in the order the
  // client will read them.
  ioPeer.Serve(all);
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, ioPeer.port(), 5);
  Check(static_cast<bool>(connection), "a connection is made");
  try {
    connection->Open();
  } catch (const xException&) {
    // A refused or malformed opening is a normal outcome for fuzz input, so callers must test the
    // result for null.
    return nullptr;
  }
  return connection;
}

}  // namespace zel::fuzz
