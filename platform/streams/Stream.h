// The shared runtime's byte streams: zel::I_Stream (the virtual base), zel::I_IStream (902),
// zel::I_OStream (1501) and zel::Stream_Imp, the base that keeps the last error and count and
// leaves the raw writer and reader to the concrete stream.
//
// Numbers travel big-endian; UTF-16 characters travel low byte first. Every get and put
// returns the stream itself.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel {

class I_IStream;
class I_OStream;

class I_Stream : public I_Unknown {
 public:
  virtual uint32_t get_LastError() const = 0;   // 4
  virtual uint32_t get_LastCount() const = 0;   // 5
  virtual uint64_t get_ByteSize() const = 0;    // 6
  virtual uint32_t get_Handle() const = 0;      // 7
  virtual uint64_t Seek(uint64_t inPosition) = 0;  // 8
  virtual uint64_t get_Position() const = 0;    // 9
  virtual void Flush() = 0;                     // 10
  virtual void Close() = 0;                     // 11
  virtual void Reset() = 0;                     // 12
};

class I_IStream : public virtual I_Stream {
 public:
  static constexpr uint32_t kInterfaceId = 902;

  virtual bool get_IsEOF() const = 0;                       // 0
  virtual uint32_t TakePendingReply() = 0;                  // 1: old count, or 0
  virtual uint32_t AddPendingReply() = 0;                   // 2: new count
  virtual void MarkBroken() = 0;                            // 3
  virtual bool get_IsGood() const = 0;                      // 4
  virtual I_IStream& get(char16_t* outText, int32_t inCount) = 0;  // 5
  virtual I_IStream& get(uint64_t& outValue) = 0;           // 6
  virtual I_IStream& get(int64_t& outValue) = 0;            // 7
  virtual I_IStream& get(double& outValue) = 0;             // 8
  virtual I_IStream& get(float& outValue) = 0;              // 9
  virtual I_IStream& get(uint32_t& outValue) = 0;           // 10
  virtual I_IStream& get(int32_t& outValue) = 0;            // 11
  virtual I_IStream& get(uint16_t& outValue) = 0;           // 12
  virtual I_IStream& get(int16_t& outValue) = 0;            // 13
  virtual I_IStream& get(char& outValue) = 0;               // 14
  virtual I_IStream& get(uint8_t& outValue) = 0;            // 15
  virtual I_IStream& get(bool& outValue) = 0;               // 16
  virtual I_IStream& get(I_OStream& inSink) = 0;            // 17
  virtual I_IStream& get(void* outBytes, uint32_t inCount) = 0;  // 18
};

class I_OStream : public virtual I_Stream {
 public:
  static constexpr uint32_t kInterfaceId = 1501;

  virtual I_OStream& put(const char* inText, int32_t inLength) = 0;      // 0
  virtual I_OStream& put(const char16_t* inText, int32_t inLength) = 0;  // 1
  virtual I_OStream& put(uint64_t inValue) = 0;                          // 2
  virtual I_OStream& put(int64_t inValue) = 0;                           // 3
  virtual I_OStream& put(double inValue) = 0;                            // 4
  virtual I_OStream& put(float inValue) = 0;                             // 5
  virtual I_OStream& put(uint32_t inValue) = 0;                          // 6
  virtual I_OStream& put(int32_t inValue) = 0;                           // 7
  virtual I_OStream& put(uint16_t inValue) = 0;                          // 8
  virtual I_OStream& put(int16_t inValue) = 0;                           // 9
  virtual I_OStream& put(char inValue) = 0;                              // 10
  virtual I_OStream& put(uint8_t inValue) = 0;                           // 11
  virtual I_OStream& put(bool inValue) = 0;                              // 12
  virtual I_OStream& put(I_IStream& inSource) = 0;                       // 13
  virtual I_OStream& put(const void* inBytes, uint32_t inCount) = 0;     // 14
  virtual void IndentRight() = 0;                                        // 15
  virtual void IndentLeft() = 0;                                         // 16
  virtual void WriteIndent() = 0;                                        // 17
};

// The base of concrete streams: the last error and count, and the two raw operations that a
// concrete stream supplies.
class Stream_Imp {
 public:
  virtual ~Stream_Imp() = default;
  virtual void WriteRaw(const void* inBytes, uint32_t inCount) = 0;  // 0
  virtual void ReadRaw(void* outBytes, uint32_t inCount) = 0;        // 1

 protected:
  uint32_t mLastError = 0;
  uint32_t mLastCount = 0;
};

}  // namespace zel
