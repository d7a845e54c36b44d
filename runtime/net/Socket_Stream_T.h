// zel::Socket_Stream_T: a socket stream over one endpoint (plain SOCK_Stream or TLS
// SSL_SOCK_Stream): the raw reader and writer, the reference count, the replies the server
// still owes and the broken state; and CreateSocketStream, which makes one.
//
// A stream has no lock: its owner's lock (or the one notification thread) serialises its use.
// Failures are xStreamError with no message: 0x60508 the server closed before any byte of a
// read arrived, 0x6050D it closed part-way, 0x6050A the read failed or the stream is broken,
// 0x6050B a write failed or the stream is broken. TLS time-outs pass through as xSSLError
// 0x63000.
//
// Broken: a write that fails or times out leaves the stream broken (the server may hold part
// of a frame, and the TLS library would take a later write of the same bytes as its retry), and
// so does a read that fails, times out or comes back short after part of its bytes arrived.
// A read that times out before its first byte leaves the stream usable: whether a reply is
// then owed is the frame reader's to decide.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/Binary_Socket_Stream.h"
#include "runtime/net/SOCK_Stream.h"
#include "runtime/net/SSL_SOCK_Stream.h"

namespace zel {

// The write buffer of every socket stream the library makes.
inline constexpr uint32_t kSocketWriteBuffer = 1440;

// Not final: a stream over an endpoint of its own (the tests' in-memory one) may derive to add
// accessors of its own; the stream logic stays here.
template <class Stream, class Endpoint>
class Socket_Stream_T : public Stream, public Endpoint {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  static constexpr uint32_t kMaxPendingReplies = 1000;

  // The endpoint gets the time-out and handle 0 (no socket until SOCK_Connect).
  explicit Socket_Stream_T(uint32_t inTimeoutSeconds) : Endpoint(inTimeoutSeconds, nullptr) {}
  // Frees the buffer unsent; the endpoint part closes a socket that is still open.
  ~Socket_Stream_T() override = default;

  uint32_t get_Handle() const override { return Endpoint::get_handle(); }
  // Ends a TLS session and closes the socket.
  void Close() override { Endpoint::close(true); }

  bool get_IsEOF() const override { return this->mLastError == err::kPeerClosed; }
  bool get_IsGood() const override { return this->mLastError != err::kPeerClosed; }
  uint32_t TakePendingReply() override { return mPendingReplies > 0 ? mPendingReplies-- : 0; }
  // Past kMaxPendingReplies the stream is given up: it is marked broken instead.
  uint32_t AddPendingReply() override {
    if (mPendingReplies < kMaxPendingReplies) return ++mPendingReplies;
    mBroken = true;
    return mPendingReplies;
  }
  void MarkBroken() override { mBroken = true; }

  void WriteRaw(const void* inBytes, uint32_t inCount) override {
    if (mBroken) throw xStreamError(err::kSend);
    const auto* bytes = static_cast<const uint8_t*>(inBytes);
    try {
      for (uint32_t done = 0; done < inCount;) {
        const int length = static_cast<int>(std::min(inCount - done, kLargestTransfer));
        if (Endpoint::send_n(bytes + done, length, 0, Endpoint::timeout(), nullptr) != length) {
          throw xStreamError(err::kSend);
        }
        done += static_cast<uint32_t>(length);
      }
    } catch (...) {
      mBroken = true;
      throw;
    }
  }

  // A read of 0 bytes reads nothing.
  void ReadRaw(void* outBytes, uint32_t inCount) override {
    if (mBroken) throw xStreamError(err::kReceive);
    auto* bytes = static_cast<uint8_t*>(outBytes);
    for (uint32_t done = 0; done < inCount;) {
      const int length = static_cast<int>(std::min(inCount - done, kLargestTransfer));
      int received = 0;
      try {
        received = Endpoint::recv_n(bytes + done, length, 0, Endpoint::timeout());
      } catch (...) {
        BreakIfPartlyRead(done);
        throw;
      }
      if (received == length) {
        done += static_cast<uint32_t>(length);
        continue;
      }
      BreakIfPartlyRead(done);
      if (received == 0 && done == 0) throw xStreamError(err::kPeerClosed);
      if (received < 0) throw xStreamError(err::kReceive);
      throw xStreamError(err::kShortReceive);
    }
  }

  uint32_t PendingReplies() const noexcept { return mPendingReplies; }
  bool IsBroken() const noexcept { return mBroken; }

  ZEL_COUNTED_OBJECT(Socket_Stream_T)

 private:
  // The endpoints count in int: larger reads and writes go in parts of this size.
  static constexpr uint32_t kLargestTransfer = 1u << 30;

  // After a failed read: the bytes that did arrive belong to a reply whose rest may still come.
  // (An endpoint that does not count them, such as the tests' in-memory one, counts as none.)
  void BreakIfPartlyRead(uint32_t inDone) noexcept {
    int partly = 0;
    if constexpr (requires(const Endpoint& inEndpoint) { inEndpoint.received_before_failure(); }) {
      partly = Endpoint::received_before_failure();
    }
    if (inDone > 0 || partly > 0) mBroken = true;
  }

  uint32_t mPendingReplies = 0;
  // Atomic: the notification thread breaks its stream while a closer writes the goodbye.
  std::atomic<bool> mBroken{false};
};

template <class Stream, class Endpoint>
const INTERFACE_ITEM Socket_Stream_T<Stream, Endpoint>::sInterfaces[] = {
    {I_IStream::kInterfaceId, &InterfaceCast<Socket_Stream_T, I_IStream>},
    {I_OStream::kInterfaceId, &InterfaceCast<Socket_Stream_T, I_OStream>},
    {0, nullptr},
};

using Plain_Socket_Stream = Socket_Stream_T<Binary_Socket_Stream, SOCK_Stream>;
using TLS_Socket_Stream = Socket_Stream_T<Binary_Socket_Stream, SSL_SOCK_Stream>;

extern template class Socket_Stream_T<Binary_Socket_Stream, SOCK_Stream>;
extern template class Socket_Stream_T<Binary_Socket_Stream, SSL_SOCK_Stream>;

// A new, unconnected socket stream (TLS when inUseTLS), with no reference yet: the caller
// takes the first with AddRef. Null when memory runs out. Callers pass kSocketWriteBuffer.
// Connect it through its endpoint: SOCK_Connect(tls, *SocketEndpointOf(stream), ...); its
// output stream is QueryInterface(1501) of the same object.
OSTRANA_EXPORT I_IStream* CreateSocketStream(uint32_t inTimeoutSeconds, uint32_t inBufferSize,
                                             bool inUseTLS);

// The endpoint inside a socket stream made by CreateSocketStream, else null.
OSTRANA_EXPORT SOCK_Stream* SocketEndpointOf(I_Stream* inStream) noexcept;

}  // namespace zel
