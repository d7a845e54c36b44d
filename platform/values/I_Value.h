// zel::I_Value, the value of one field type (type codes in ValueTypes.h), and its views:
// zel::I_ValueBinary, zel::I_ValueApproximate, zel::I_ValueArray and zel::I_ValueCompound.
// Every value also answers I_Serializable (1901) with its own bytes (OwnBytes.h).
//
// The typed getters and setters convert: a value of any kind answers every one of them
// (numbers between number kinds, clamped to the target's range; text by its decimal form).
// Every data setter leaves the value not NULL; a NULL value keeps the data it had. The
// nullable flag describes the field the value belongs to: put_IsNull is obeyed either way, so
// nothing that arrives is lost.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel {

class I_Value : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2201;

  // A new value of the same kind and settings; with inCopyData also its data and NULL state.
  virtual smart_ptr<I_Value> Clone(bool inCopyData) const = 0;          // 4
  // Takes the other value's NULL state and data, converted to this kind.
  virtual void Assign(const I_Value& inOther) = 0;                        // 5
  virtual bool get_IsNullable() const = 0;                                // 11
  virtual bool get_IsNull() const = 0;                                    // 12
  virtual void put_IsNull(bool inNull) = 0;                               // 13
  virtual bool get_IsRemote() const = 0;                                  // 14
  virtual void put_IsRemote(bool inRemote) = 0;                           // 15
  // Scalars: their width in bytes; text: characters; binaries: bytes; compound: sub-values.
  virtual uint32_t get_Length() const = 0;                                // 16
  virtual uint32_t get_Type() const = 0;                                  // 19: field type code
  virtual String get_TypeString(const char* inStyle) const = 0;           // 20
  virtual uint16_t get_CompareType() const = 0;                           // 21
  virtual void put_CompareType(uint16_t inCompareType) = 0;               // 22

  // Storage. Scalars: their width, fixed. Text and binaries: bytes reserved; put_Allocated
  // keeps what fits; begin() is the first byte, put_ByteLength the bytes in use.
  virtual uint32_t get_Allocated() const = 0;                             // 23
  virtual void put_Allocated(uint32_t inBytes) = 0;                       // 24
  virtual uint32_t get_MaxChars() const = 0;                              // 25: 0 for no limit
  virtual char* begin() = 0;                                              // 26
  virtual void put_ByteLength(uint32_t inBytes) = 0;                      // 27
  // Text: true while the value holds single-byte text; the setter converts what it holds.
  virtual bool get_IsSingleByte() const = 0;                              // 28
  virtual void put_IsSingleByte(bool inSingleByte) = 0;                   // 29

  virtual bool get_Boolean() const = 0;                                   // 30
  virtual void put_Boolean(bool inValue) = 0;                             // 31
  virtual uint8_t get_Byte() const = 0;                                   // 32
  virtual void put_Byte(uint8_t inValue) = 0;                             // 33
  virtual int16_t get_Short() const = 0;                                  // 34
  virtual void put_Short(int16_t inValue) = 0;                            // 35
  virtual uint16_t get_UShort() const = 0;                                // 36
  virtual void put_UShort(uint16_t inValue) = 0;                          // 37
  virtual int32_t get_Long() const = 0;                                   // 38
  virtual void put_Long(int32_t inValue) = 0;                             // 39
  virtual uint32_t get_ULong() const = 0;                                 // 40
  virtual void put_ULong(uint32_t inValue) = 0;                           // 41
  virtual int64_t get_LLong() const = 0;                                  // 42
  virtual void put_LLong(int64_t inValue) = 0;                            // 43
  virtual uint64_t get_ULLong() const = 0;                                // 44
  virtual void put_ULLong(uint64_t inValue) = 0;                          // 45
  virtual float get_Float() const = 0;                                    // 46
  virtual void put_Float(float inValue) = 0;                              // 47
  virtual double get_Double() const = 0;                                  // 48
  virtual void put_Double(double inValue) = 0;                            // 49

  // The text of the value, at most inMaxChars characters (-1: all of it).
  virtual String get_String(int32_t inMaxChars) const = 0;                // 50
  virtual void put_String(const String& inText) = 0;                      // 51
  // Text from inBegin to inEnd, or up to the terminator when inEnd is null. Binaries take
  // the single-byte range as their bytes.
  virtual void put_String(const char* inBegin, const char* inEnd) = 0;            // 52
  virtual void put_String(const char16_t* inBegin, const char16_t* inEnd) = 0;    // 53
};

// Bytes of FixedBinary, VarBinary, Blob, Picture, Variant and Array values.
class I_ValueBinary : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2202;

  // Copies up to inCount bytes of the value to outBytes; returns how many it copied.
  virtual uint32_t get_Data(void* outBytes, uint32_t inCount) const = 0;  // 4
  // The value's bytes become a copy of inBytes (not NULL afterwards).
  virtual void put_Data(const void* inBytes, uint32_t inCount) = 0;       // 5
};

// Precision and scale of Float and Double values; they do not travel with the value.
class I_ValueApproximate : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2203;

  virtual uint16_t get_Precision() const = 0;        // 4
  virtual void put_Precision(uint16_t inValue) = 0;  // 5
  virtual uint16_t get_Scale() const = 0;            // 6
  virtual void put_Scale(uint16_t inValue) = 0;      // 7
};

// The two parameters of an Array value (the server's meaning); both start at 0.
class I_ValueArray : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2204;

  virtual uint32_t get_Property4() const = 0;        // 4
  virtual void put_Property4(uint32_t inValue) = 0;  // 5
  virtual uint32_t get_Property6() const = 0;        // 6
  virtual void put_Property6(uint32_t inValue) = 0;  // 7
};

// A compound value (type 99): an array of sub-values.
class I_ValueCompound : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2210;

  virtual smart_ptr<ArrayOfSmartPtrs<I_Value>> get_SubValues() const = 0;           // 10
  virtual void put_SubValues(smart_ptr<ArrayOfSmartPtrs<I_Value>> inSubValues) = 0;  // 11
};

}  // namespace zel
