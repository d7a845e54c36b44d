// zel::Value_string: the text kinds (String 19, VarChar 20, Text 24) share this one storage.
// The text is held in the form it was given, single-byte or UTF-16, in a block whose bytes
// the Text field reads and writes directly (begin, put_Allocated, put_ByteLength); a
// terminator of either width always follows the text. Own bytes: the String wire form.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/values/ValueBase.h"

namespace zel {

class OSTRANA_EXPORT Value_string final : public Value_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  // inMaxChars: the field's maximum length in characters (0: none); it is reported, not
  // enforced (the server enforces it).
  Value_string(uint32_t inType, bool inNullable, uint32_t inMaxChars = 0) noexcept
      : Value_imp(inType, inNullable), mMaxChars(inMaxChars) {}

  smart_ptr<I_Value> Clone(bool inCopyData) const override;
  void Assign(const I_Value& inOther) override;
  uint32_t get_Length() const override;  // characters

  uint32_t get_Allocated() const override { return mCapacity; }
  void put_Allocated(uint32_t inBytes) override;
  uint32_t get_MaxChars() const override { return mMaxChars; }
  char* begin() override;
  void put_ByteLength(uint32_t inBytes) override;
  bool get_IsSingleByte() const override { return mSingleByte; }
  void put_IsSingleByte(bool inSingleByte) override;

  String get_String(int32_t inMaxChars) const override;
  void put_String(const String& inText) override;
  void put_String(const char* inBegin, const char* inEnd) override;
  void put_String(const char16_t* inBegin, const char16_t* inEnd) override;

  void From(I_PacketRcv* inPacket, bool inOwnBytes) override;
  void To(I_PacketSnd* inPacket, bool inOwnBytes) const override;

  ZEL_COUNTED_OBJECT(Value_string)

 private:
  ~Value_string() override = default;

  const char* Bytes() const noexcept { return reinterpret_cast<const char*>(mUnits.data()); }
  const char16_t* Units() const noexcept { return mUnits.data(); }
  // Makes room for inBytes bytes of text (and the terminator), keeping what is held.
  void Reserve(uint32_t inBytes);
  void SetBytes(const void* inText, uint32_t inBytes, bool inSingleByte);
  void Terminate() noexcept;

  std::vector<char16_t> mUnits;  // the block: mCapacity bytes and a 2-byte terminator
  uint32_t mCapacity = 0;        // bytes the text may take
  uint32_t mByteLength = 0;      // bytes the text takes
  uint32_t mMaxChars;
  bool mSingleByte = false;
};

}  // namespace zel
