// zel::I_PacketSnd: a request frame being built. Values and sets write themselves through
// these slots, so their order is binding.
//
// Every typed put appends its wire form after the values already put (numbers big-endian,
// UTF-16 text inside a String low byte first), adds its bytes to the payload length and 1 to
// the parameter count; a String counts as one parameter.
#pragma once

#include <cstdint>

namespace zel {

class I_OStream;
class I_PacketContext;
class String;

class I_PacketSnd {
 public:
  virtual ~I_PacketSnd() = default;                                                // 0
  virtual void Send() = 0;                                                         // 1
  // Begins a new frame in a new buffer: the header with these three fields.
  virtual void Restart(uint64_t inTargetId, uint32_t inCommand, uint16_t inVersion) = 0;  // 2
  virtual void put_Context(I_PacketContext* inContext) = 0;                        // 3
  virtual I_PacketContext* get_Context() const = 0;                                // 4
  virtual bool get_ContextFlag() const = 0;                                        // 5
  virtual void put_ParamCount(uint16_t inCount) = 0;                               // 6
  virtual uint16_t get_ParamCount() const = 0;                                     // 7
  virtual uint64_t get_TargetId() const = 0;                                       // 8
  virtual uint16_t get_Version() const = 0;                                        // 9
  virtual uint32_t get_Command() const = 0;                                        // 10
  virtual I_OStream* get_Stream() const = 0;                                       // 11

  virtual void PutBytes(const void* inData, uint32_t inCount) = 0;  // 12: raw, no length
  virtual void PutBool(bool inValue) = 0;                           // 13: 1 byte, 0 or 1
  virtual void PutI8(int8_t inValue) = 0;                           // 14
  virtual void PutU8(uint8_t inValue) = 0;                          // 15
  virtual void PutChar16(char16_t inValue) = 0;                     // 16: as PutU16
  virtual void PutI16(int16_t inValue) = 0;                         // 17
  virtual void PutU16(uint16_t inValue) = 0;                        // 18
  virtual void PutI32(int32_t inValue) = 0;                         // 19
  virtual void PutU32(uint32_t inValue) = 0;                        // 20
  // A remote handle: the low 32 bits, or all 64 on a connection with wide handles.
  virtual void PutId(uint64_t inHandle) = 0;                        // 21
  virtual void PutFloat(float inValue) = 0;                         // 22: IEEE binary32
  virtual void PutDouble(double inValue) = 0;                       // 23: IEEE binary64
  virtual void PutI64(int64_t inValue) = 0;                         // 24
  virtual void PutU64(uint64_t inValue) = 0;                        // 25
  // The String in the form it holds: u32 length in characters; when not 0, a form byte
  // (1 single-byte, 0 UTF-16) and the text.
  virtual void PutString(const String& inText) = 0;                 // 26
  // Single-byte / UTF-16 text as a String. A length of 0xFFFFFFFF means up to the terminator;
  // a null text is the empty String.
  virtual void PutStringA(const char* inText, uint32_t inLength) = 0;      // 27
  virtual void PutStringW(const char16_t* inText, uint32_t inLength) = 0;  // 28
};

}  // namespace zel
