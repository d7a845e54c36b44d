// zel::test::MemoryStream: the library's socket stream over an in-memory endpoint instead of
// a socket: the same write buffer, wire forms, owed replies and broken flag, without a socket.
//
// What the library reads is fed in beforehand, with time-outs placed between the bytes; what
// it writes is collected as it leaves the write buffer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "runtime/net/Socket_Stream_T.h"

namespace zel::test {

// The byte I/O under a MemoryStream, in the shape Socket_Stream_T asks of an endpoint.
class InMemoryEndpoint {
 public:
  InMemoryEndpoint(unsigned inTimeoutSeconds, void* inHandle);

  // Bytes the library will read, in order.
  void Feed(std::span<const uint8_t> inBytes);
  void Feed(std::initializer_list<uint8_t> inBytes) { Feed(std::span(inBytes.begin(), inBytes.size())); }
  // A read that reaches this point raises 0x6050A, as a receive that timed out does; the bytes
  // it had already taken stay taken.
  void FeedTimeout();
  // Reads past the fed bytes fail as when the peer closed: 0x60508 when nothing of the read
  // arrived, else 0x6050D.

  // Reads start again at the first byte fed (time-outs already met stay spent).
  void Rewind() { mReadAt = 0; }

  const std::vector<uint8_t>& Sent() const { return mSent; }
  std::vector<uint8_t> TakeSent();
  size_t UnreadBytes() const { return mIn.size() - mReadAt; }
  uint32_t RawWrites() const { return mRawWrites; }

  // The endpoint operations the socket stream calls.
  uint32_t get_handle() const noexcept { return 0; }
  void close(bool) {}
  const Time_Value* timeout() const noexcept { return nullptr; }
  // The fed bytes up to the next time-out: all inLength, fewer once they run out, or -1 when
  // a time-out comes first.
  int recv_n(void* outBuffer, int inLength, int inFlags, const Time_Value* inTimeout);
  // Records the bytes; every send succeeds.
  int send_n(const void* inBuffer, int inLength, int inFlags, const Time_Value* inTimeout,
             unsigned* outSent);

 protected:
  // Forgets everything fed and sent.
  void ClearBytes();

 private:
  std::vector<uint8_t> mIn;
  size_t mReadAt = 0;
  std::vector<size_t> mTimeouts;  // positions in mIn, ascending
  std::vector<uint8_t> mSent;
  uint32_t mRawWrites = 0;
};

class MemoryStream final : public Socket_Stream_T<Binary_Socket_Stream, InMemoryEndpoint> {
 public:
  static constexpr uint32_t kWriteBuffer = kSocketWriteBuffer;

  explicit MemoryStream(uint32_t inWriteBuffer = kWriteBuffer);

  // Forgets everything fed, sent and buffered; the owed count and the broken flag stay.
  void Clear();
  // Sets the replies owed (at most kMaxPendingReplies), as that many sent requests would.
  void SetPendingReplies(uint32_t inCount);
  // Every Flush, the buffer's own when it fills included, whether or not it held anything.
  uint32_t Flushes() const { return mFlushes; }

  void Flush() override;

 private:
  uint32_t mFlushes = 0;
};

}  // namespace zel::test
