// zel::test::MemoryStream: an in-memory duplex stream that behaves as the library's socket
// stream does (buffered writes of 1440 bytes, exact unbuffered reads, big-endian numbers, the
// String put forms, owed replies and the broken flag), without a socket.
//
// What the library reads is fed in beforehand, with time-outs placed between the bytes; what
// it writes is collected as it leaves the write buffer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/core/RefCount.h"
#include "platform/streams/Stream.h"

namespace zel::test {

class MemoryStream final : public Stream_Imp, public I_IStream, public I_OStream {
 public:
  static constexpr uint32_t kWriteBuffer = 1440;
  static const INTERFACE_ITEM sInterfaces[];

  explicit MemoryStream(uint32_t inWriteBuffer = kWriteBuffer);
  ~MemoryStream() override;

  // Bytes the library will read, in order.
  void Feed(std::span<const uint8_t> inBytes);
  void Feed(std::initializer_list<uint8_t> inBytes) { Feed(std::span(inBytes.begin(), inBytes.size())); }
  // A read that reaches this point raises 0x6050A, as a receive that timed out does; the bytes
  // it had already taken stay taken.
  void FeedTimeout();
  // Reads past the fed bytes fail as when the peer closed: 0x60508 when nothing of the read
  // arrived, else 0x6050D.

  // Forgets everything fed, sent and buffered; the owed count and the broken flag stay.
  void Clear();
  // Reads start again at the first byte fed (time-outs already met stay spent).
  void Rewind() { mReadAt = 0; }

  const std::vector<uint8_t>& Sent() const { return mSent; }
  std::vector<uint8_t> TakeSent();
  size_t UnreadBytes() const { return mIn.size() - mReadAt; }
  uint32_t PendingReplies() const { return mPending; }
  void SetPendingReplies(uint32_t inCount) { mPending = inCount; }
  bool IsBroken() const { return mBroken; }
  uint32_t RawWrites() const { return mRawWrites; }
  uint32_t Flushes() const { return mFlushes; }

  // I_Stream
  uint32_t get_LastError() const override { return mLastError; }
  uint32_t get_LastCount() const override { return mLastCount; }
  uint64_t get_ByteSize() const override { return 0; }
  uint32_t get_Handle() const override { return 0; }
  uint64_t Seek(uint64_t) override { return 0xFFFFFFFF; }
  uint64_t get_Position() const override { return 0; }
  void Flush() override;
  void Close() override {}
  void Reset() override { mCursor = 0; }

  // I_IStream
  bool get_IsEOF() const override;
  uint32_t TakePendingReply() override;
  uint32_t AddPendingReply() override;
  void MarkBroken() override { mBroken = true; }
  bool get_IsGood() const override;
  I_IStream& get(char16_t* outText, int32_t inCount) override;
  I_IStream& get(uint64_t& outValue) override;
  I_IStream& get(int64_t& outValue) override;
  I_IStream& get(double& outValue) override;
  I_IStream& get(float& outValue) override;
  I_IStream& get(uint32_t& outValue) override;
  I_IStream& get(int32_t& outValue) override;
  I_IStream& get(uint16_t& outValue) override;
  I_IStream& get(int16_t& outValue) override;
  I_IStream& get(char& outValue) override;
  I_IStream& get(uint8_t& outValue) override;
  I_IStream& get(bool& outValue) override;
  I_IStream& get(I_OStream& inSink) override;
  I_IStream& get(void* outBytes, uint32_t inCount) override;

  // I_OStream
  I_OStream& put(const char* inText, int32_t inLength) override;
  I_OStream& put(const char16_t* inText, int32_t inLength) override;
  I_OStream& put(uint64_t inValue) override;
  I_OStream& put(int64_t inValue) override;
  I_OStream& put(double inValue) override;
  I_OStream& put(float inValue) override;
  I_OStream& put(uint32_t inValue) override;
  I_OStream& put(int32_t inValue) override;
  I_OStream& put(uint16_t inValue) override;
  I_OStream& put(int16_t inValue) override;
  I_OStream& put(char inValue) override;
  I_OStream& put(uint8_t inValue) override;
  I_OStream& put(bool inValue) override;
  I_OStream& put(I_IStream& inSource) override;
  I_OStream& put(const void* inBytes, uint32_t inCount) override;
  void IndentRight() override {}
  void IndentLeft() override {}
  void WriteIndent() override {}

  // Stream_Imp
  void WriteRaw(const void* inBytes, uint32_t inCount) override;
  void ReadRaw(void* outBytes, uint32_t inCount) override;

  ZEL_COUNTED_OBJECT(MemoryStream)

 private:
  void Buffered(const void* inBytes, uint32_t inCount);
  template <class T>
  I_OStream& PutNumber(T inValue);
  template <class T>
  I_IStream& GetNumber(T& outValue);

  std::vector<uint8_t> mIn;
  size_t mReadAt = 0;
  std::vector<size_t> mTimeouts;  // positions in mIn, ascending
  std::vector<uint8_t> mSent;
  std::vector<uint8_t> mWrite;  // the write buffer
  uint32_t mCursor = 0;         // bytes waiting in it
  uint32_t mPending = 0;
  bool mBroken = false;
  uint32_t mRawWrites = 0;
  uint32_t mFlushes = 0;
};

}  // namespace zel::test
