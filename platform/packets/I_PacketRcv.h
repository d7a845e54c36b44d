// zel::I_PacketRcv: a received frame being read. Values and sets read themselves through
// these slots, so their order is binding.
//
// Every typed read takes its bytes at the read cursor and moves it past them. A read that
// would pass the end of the frame's parameters raises zel::xConnectionError 0x82515 and
// leaves the cursor where it was; so does a String whose length claims more bytes than are
// left (checked before anything is allocated).
#pragma once

#include <cstdint>

namespace zel {

class I_IStream;
class I_PacketContext;
class String;

class I_PacketRcv {
 public:
  virtual ~I_PacketRcv() = default;                                 // 0
  virtual uint32_t get_Length() const = 0;                          // 1: bytes of the plain frame
  virtual void SavePosition() = 0;                                  // 2
  virtual void RestorePosition() = 0;                               // 3
  virtual void Receive() = 0;                                       // 4
  virtual void put_Context(I_PacketContext* inContext) = 0;         // 5
  virtual I_PacketContext* get_Context() const = 0;                 // 6
  virtual bool get_ContextFlag() const = 0;                         // 7
  virtual uint16_t get_ParamCount() const = 0;                      // 8
  virtual uint64_t get_TargetId() const = 0;                        // 9
  virtual uint16_t get_Version() const = 0;                         // 10
  virtual uint32_t get_Command() const = 0;                         // 11: the reply code

  // Copies inCount raw bytes to outData; with a null outData they are skipped.
  virtual void ReadBytes(void* outData, uint32_t inCount) = 0;      // 12
  virtual bool ReadBool() = 0;                                      // 13: true when not 0
  virtual int8_t ReadI8() = 0;                                      // 14
  virtual uint8_t ReadU8() = 0;                                     // 15
  virtual char16_t ReadChar16() = 0;                                // 16: as ReadU16
  virtual int16_t ReadI16() = 0;                                    // 17
  virtual uint16_t ReadU16() = 0;                                   // 18
  virtual int32_t ReadI32() = 0;                                    // 19
  virtual uint32_t ReadU32() = 0;                                   // 20
  virtual uint64_t ReadId() = 0;                                    // 21: u32 zero-extended, or u64
  virtual float ReadFloat() = 0;                                    // 22
  virtual double ReadDouble() = 0;                                  // 23
  virtual int64_t ReadI64() = 0;                                    // 24
  virtual uint64_t ReadU64() = 0;                                   // 25
  // One String, kept in the form that arrived.
  virtual void ReadString(String& outText) = 0;                     // 26
  // One String into a caller's buffer of inCapacity characters: the text and a terminator.
  // Text of the other form is converted (UTF-16 units above 0xFF become '?'). An empty String
  // leaves the buffer as it was; a text that does not fit raises 0x82515.
  virtual void ReadStringA(char* outText, uint32_t inCapacity) = 0;       // 27
  virtual void ReadStringW(char16_t* outText, uint32_t inCapacity) = 0;   // 28
  // One String as a new terminated UTF-16 buffer (free it with delete[]), or null when empty.
  virtual char16_t* ReadNewStringW() = 0;                           // 29
  // One String as single-byte text; UTF-16 text is passed over and gives the empty String.
  virtual void ReadSingleByteString(String& outText) = 0;           // 30
  // One String as a new terminated single-byte buffer (free it with delete[]), or null.
  virtual char* ReadNewStringA() = 0;                               // 31
  virtual uint64_t get_Property32() const = 0;                      // 32: always 0
  virtual String* get_TempString() = 0;                             // 33: the packet's own String
  // Bytes of parameters not read yet: a reader checks a count against it before it allocates.
  virtual uint32_t get_BytesLeft() const = 0;                       // 34
};

}  // namespace zel
