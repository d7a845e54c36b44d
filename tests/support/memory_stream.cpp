// The in-memory endpoint of the tests' socket stream, and the stream's test fixtures.
#include "tests/support/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace zel::test {

// Plays a script of bytes and time-outs to the socket stream and records what it sends. Feed and
// FeedTimeout build the script, recv_n walks it through mReadAt, and send_n appends to mSent.
InMemoryEndpoint::InMemoryEndpoint(unsigned, void*) {}

void InMemoryEndpoint::Feed(std::span<const uint8_t> inBytes) {
  mIn.insert(mIn.end(), inBytes.begin(), inBytes.end());
}

// mIn only grows between clears, so positions are pushed in ascending order, which the search in
// recv_n relies on.
void InMemoryEndpoint::FeedTimeout() { mTimeouts.push_back(mIn.size()); }

std::vector<uint8_t> InMemoryEndpoint::TakeSent() {
  std::vector<uint8_t> sent;
  sent.swap(mSent);
  return sent;
}

void InMemoryEndpoint::ClearBytes() {
  mIn.clear();
  mReadAt = 0;
  mTimeouts.clear();
  mSent.clear();
}

int InMemoryEndpoint::recv_n(void* outBuffer, int inLength, int, const Time_Value*) {
  if (inLength < 1) return inLength;
  // Finds the first time-out at or past mReadAt, so stop - mReadAt cannot wrap. With 4 bytes, a
  // time-out and 2 bytes fed, a read of 6 takes 4 and returns -1; a following read of 2 succeeds.
  const auto timeout = std::lower_bound(mTimeouts.begin(), mTimeouts.end(), mReadAt);
  const size_t stop = timeout != mTimeouts.end() ? *timeout : mIn.size();
  const size_t taken = std::min(stop - mReadAt, static_cast<size_t>(inLength));
  if (taken != 0) std::memcpy(outBuffer, mIn.data() + mReadAt, taken);
  mReadAt += taken;
  // Tested before the time-out: one lying right after the last wanted byte stays for the next
  // read.
  if (taken == static_cast<size_t>(inLength)) return inLength;
  if (timeout != mTimeouts.end()) {
    mTimeouts.erase(timeout);
    return -1;
  }
  return static_cast<int>(taken);
}

int InMemoryEndpoint::send_n(const void* inBuffer, int inLength, int, const Time_Value*,
                             unsigned* outSent) {
  ++mRawWrites;
  const auto* bytes = static_cast<const uint8_t*>(inBuffer);
  mSent.insert(mSent.end(), bytes, bytes + inLength);
  if (outSent != nullptr) *outSent = static_cast<unsigned>(inLength);
  return inLength;
}

MemoryStream::MemoryStream(uint32_t inWriteBuffer) : Socket_Stream_T(0) {
  SetWriteBuffer(inWriteBuffer);
}

void MemoryStream::Clear() {
  ClearBytes();
  Reset();
}

void MemoryStream::SetPendingReplies(uint32_t inCount) {
  // Drains the old count first, since the loop below only adds.
  while (TakePendingReply() > 0) {
  }
  for (uint32_t i = 0; i < std::min(inCount, kMaxPendingReplies); ++i) AddPendingReply();
}

void MemoryStream::Flush() {
  ++mFlushes;
  Socket_Stream_T::Flush();
}

}  // namespace zel::test
