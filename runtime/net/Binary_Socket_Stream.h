// zel::Binary_Socket_Stream: the typed byte pipe of a socket stream, at once its input and
// its output stream. Writes collect in a write buffer; reads are exact and never read ahead.
//
// Wire forms: numbers big-endian, written and read byte by byte; UTF-16 characters low byte
// first. Strings (put of text): u32 length, then when the length is not 0 a form byte (1:
// single-byte text follows, length bytes; 0: UTF-16 follows, 2 x length bytes).
//
// The raw writer and reader (Stream_Imp slots 0 and 1) are the concrete stream's
// (Socket_Stream_T); so are the reference count, the owed replies and the broken state.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/streams/Stream.h"

namespace zel {

class OSTRANA_EXPORT Binary_Socket_Stream : public Stream_Imp, public I_IStream, public I_OStream {
 public:
  Binary_Socket_Stream() = default;
  Binary_Socket_Stream(const Binary_Socket_Stream&) = delete;
  Binary_Socket_Stream& operator=(const Binary_Socket_Stream&) = delete;
  // Frees the buffer; bytes not yet flushed are dropped.
  ~Binary_Socket_Stream() override;

  // Gives the stream a write buffer of inSize bytes (0: every put goes straight to WriteRaw),
  // dropping what the old one held.
  void SetWriteBuffer(uint32_t inSize);

  virtual I_OStream& put(char16_t inChar);  // Stream_Imp 2: two bytes, low byte first
  virtual I_IStream& get(char16_t& outChar);  // Stream_Imp 3

  // I_Stream
  uint32_t get_LastError() const override { return mLastError; }
  uint32_t get_LastCount() const override { return mLastCount; }
  uint64_t get_ByteSize() const override { return 0; }
  uint64_t Seek(uint64_t) override { return 0xFFFFFFFF; }  // not seekable
  uint64_t get_Position() const override { return 0; }
  // Sends what the buffer holds, if anything.
  void Flush() override;
  // Drops what the buffer holds.
  void Reset() override { mCursor = mStart; }
  // Overwrites the whole write buffer with 0, after a request that carried a secret has gone.
  void WipeBuffer() noexcept;

  // I_IStream reads: each takes exactly its bytes with one ReadRaw.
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
  I_IStream& get(I_OStream& inSink) override;  // nothing
  I_IStream& get(void* outBytes, uint32_t inCount) override;

  // I_OStream writes, all through the write buffer.
  // -1: up to the terminator; any other negative length raises xFeatureError 0xA000.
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
  I_OStream& put(I_IStream& inSource) override;  // hands itself to inSource.get(I_OStream&)
  I_OStream& put(const void* inBytes, uint32_t inCount) override;
  void IndentRight() override {}
  void IndentLeft() override {}
  void WriteIndent() override {}

 private:
  // Appends to the buffer, flushing when it fills; data larger than the buffer after the flush
  // goes to WriteRaw directly instead of through repeated copies.
  void WriteBuffered(const uint8_t* inBytes, uint32_t inCount);
  template <class Number>
  I_OStream& PutNumber(Number inValue);
  template <class Number>
  I_IStream& GetNumber(Number& outValue);

  uint32_t mBufferSize = 0;
  uint8_t* mStart = nullptr;   // owned block of mBufferSize bytes
  uint8_t* mEnd = nullptr;     // mStart + mBufferSize
  uint8_t* mCursor = nullptr;  // next free byte
};

}  // namespace zel
