// The binary kinds share one storage, zel::Value_Raw_imp: a block of bytes with the length in
// use. zel::Value_Raw_T<Traits, Code> is the value of one code (FixedBinary 21, VarBinary 22,
// Blob 23, Picture 25, Variant 38); zel::Value_Array (39) adds the two array parameters.
// Own bytes: u32 length, then the bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/values/ValueBase.h"
#include "platform/values/ValueTypes.h"

namespace zel {

class OSTRANA_EXPORT Value_Raw_imp : public Value_imp, public I_ValueBinary {
 public:
  void Assign(const I_Value& inOther) override;
  uint32_t get_Length() const override { return mLength; }

  // The block starts with room for the field's maximum length; put_Allocated changes it.
  uint32_t get_Allocated() const override { return mCapacity; }
  void put_Allocated(uint32_t inBytes) override;
  char* begin() override;
  void put_ByteLength(uint32_t inBytes) override;
  // Variant and Array values keep the flag for the field; it changes nothing in the bytes.
  bool get_IsSingleByte() const override { return mSingleByte; }
  void put_IsSingleByte(bool inSingleByte) override { mSingleByte = inSingleByte; }

  uint32_t get_Data(void* outBytes, uint32_t inCount) const override;
  void put_Data(const void* inBytes, uint32_t inCount) override;

  // The bytes as single-byte text; a String's text as bytes (UTF-16 units low byte first).
  String get_String(int32_t inMaxChars) const override;
  void put_String(const String& inText) override;
  void put_String(const char* inBegin, const char* inEnd) override;
  using Value_imp::put_String;

  void From(I_PacketRcv* inPacket, bool inOwnBytes) override;
  void To(I_PacketSnd* inPacket, bool inOwnBytes) const override;

 protected:
  Value_Raw_imp(uint32_t inType, bool inNullable, uint32_t inRoom) noexcept
      : Value_imp(inType, inNullable), mCapacity(inRoom) {}
  ~Value_Raw_imp() override = default;

  // Clone's part: settings and, with inCopyData, the bytes and NULL state.
  void CopyRawFrom(const Value_Raw_imp& inOther, bool inCopyData);

 private:
  void SetBytes(const char* inBytes, uint32_t inCount);

  std::vector<char> mBlock;  // holds mLength bytes in use; begin() widens it to mCapacity
  uint32_t mLength = 0;
  uint32_t mCapacity;
  bool mSingleByte = false;
};

template <class Traits, uint32_t kCode>
class Value_Raw_T final : public Value_Raw_imp {
  static_assert(Traits::kElementSize == 1, "raw values hold bytes");

 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit Value_Raw_T(bool inNullable = false, uint32_t inRoom = 0) noexcept
      : Value_Raw_imp(kCode, inNullable, inRoom) {}

  smart_ptr<I_Value> Clone(bool inCopyData) const override {
    auto* copy = new Value_Raw_T(get_IsNullable(), get_Allocated());
    copy->CopyRawFrom(*this, inCopyData);
    return smart_ptr<I_Value>(static_cast<I_Value*>(copy));
  }

  ZEL_COUNTED_OBJECT(Value_Raw_T)

 private:
  ~Value_Raw_T() override = default;
};

template <class Traits, uint32_t kCode>
const INTERFACE_ITEM Value_Raw_T<Traits, kCode>::sInterfaces[] = {
    {I_Value::kInterfaceId, &InterfaceCast<Value_Raw_T, I_Value>},
    {I_Serializable::kInterfaceId, &InterfaceCast<Value_Raw_T, I_Serializable>},
    {I_ValueBinary::kInterfaceId, &InterfaceCast<Value_Raw_T, I_ValueBinary>},
    {0, nullptr},
};

using Value_Variant = Value_Raw_T<type_traits<unsigned char>, kTypeVariant>;

class OSTRANA_EXPORT Value_Array final : public Value_Raw_imp, public I_ValueArray {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit Value_Array(bool inNullable = false) noexcept
      : Value_Raw_imp(kTypeArray, inNullable, 0) {}

  smart_ptr<I_Value> Clone(bool inCopyData) const override;

  uint32_t get_Property4() const override { return mProperty4; }
  void put_Property4(uint32_t inValue) override { mProperty4 = inValue; }
  uint32_t get_Property6() const override { return mProperty6; }
  void put_Property6(uint32_t inValue) override { mProperty6 = inValue; }

  ZEL_COUNTED_OBJECT(Value_Array)

 private:
  ~Value_Array() override = default;

  uint32_t mProperty4 = 0;
  uint32_t mProperty6 = 0;
};

}  // namespace zel
