// The number kinds: one class template serves every integer, floating, date and time kind.
//   zel::Value_Number<T>          the stored number, its conversions and its own bytes
//   zel::Value_Scalar_T<T, Code>  the value of one type code
//   zel::Value_Approximate_T<T, Code>  Float and Double, with precision and scale
// The own bytes are the number in its width, big-endian (OwnBytes.h).
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/RefCount.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/values/NumberConvert.h"
#include "platform/values/ValueBase.h"
#include "platform/values/ValueTypes.h"

namespace zel {

namespace internal {

// Holds a single number and converts it on demand to any other number kind or to text. The
// overloads here and ReadNumber pick the packet call from the C++ type, so that both directions
// use the same width. Setters, text and Assign all end in Set, which converts to T and clears the
// null mark; From writes the number directly. The two final classes add a type code, an interface
// table and Clone to the shared base.
inline void PutNumber(I_PacketSnd& inPacket, bool inValue) { inPacket.PutBool(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, uint8_t inValue) { inPacket.PutU8(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, int16_t inValue) { inPacket.PutI16(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, uint16_t inValue) { inPacket.PutU16(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, int32_t inValue) { inPacket.PutI32(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, uint32_t inValue) { inPacket.PutU32(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, int64_t inValue) { inPacket.PutI64(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, uint64_t inValue) { inPacket.PutU64(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, float inValue) { inPacket.PutFloat(inValue); }
inline void PutNumber(I_PacketSnd& inPacket, double inValue) { inPacket.PutDouble(inValue); }

// T is not deducible from the packet, so the caller names it. The last branch serves double, and
// would also take any type not listed above it.
template <class T>
T ReadNumber(I_PacketRcv& inPacket) {
  // The branches that do not match T are discarded at compile time, so no narrowing conversion is
  // instantiated.
  if constexpr (std::is_same_v<T, bool>) return inPacket.ReadBool();
  else if constexpr (std::is_same_v<T, uint8_t>) return inPacket.ReadU8();
  else if constexpr (std::is_same_v<T, int16_t>) return inPacket.ReadI16();
  else if constexpr (std::is_same_v<T, uint16_t>) return inPacket.ReadU16();
  else if constexpr (std::is_same_v<T, int32_t>) return inPacket.ReadI32();
  else if constexpr (std::is_same_v<T, uint32_t>) return inPacket.ReadU32();
  else if constexpr (std::is_same_v<T, int64_t>) return inPacket.ReadI64();
  else if constexpr (std::is_same_v<T, uint64_t>) return inPacket.ReadU64();
  else if constexpr (std::is_same_v<T, float>) return inPacket.ReadFloat();
  else return inPacket.ReadDouble();
}

// The other value's data through the typed getter of T.
template <class T>
T GetAs(const I_Value& inValue) {
  // The source value does the conversion to T, whatever it holds itself; Set then only converts
  // from T to T.
  if constexpr (std::is_same_v<T, bool>) return inValue.get_Boolean();
  else if constexpr (std::is_same_v<T, uint8_t>) return inValue.get_Byte();
  else if constexpr (std::is_same_v<T, int16_t>) return inValue.get_Short();
  else if constexpr (std::is_same_v<T, uint16_t>) return inValue.get_UShort();
  else if constexpr (std::is_same_v<T, int32_t>) return inValue.get_Long();
  else if constexpr (std::is_same_v<T, uint32_t>) return inValue.get_ULong();
  else if constexpr (std::is_same_v<T, int64_t>) return inValue.get_LLong();
  else if constexpr (std::is_same_v<T, uint64_t>) return inValue.get_ULLong();
  else if constexpr (std::is_same_v<T, float>) return inValue.get_Float();
  else return inValue.get_Double();
}

}  // namespace internal

// Common base of the number kinds. The null mark lives in Value_imp, apart from mValue, so the
// getters here return the stored number without asking whether the value is null.
template <class T>
class Value_Number : public Value_imp {
 public:
  T get_Number() const noexcept { return mValue; }
  void put_Number(T inValue) noexcept { Set(inValue); }

  // Bytes, not digits: an int32_t reports 4 whatever number it holds.
  uint32_t get_Length() const override { return sizeof(T); }

  // Each getter converts a copy; the stored number keeps its type T.
  bool get_Boolean() const override { return ConvertNumber<bool>(mValue); }
  uint8_t get_Byte() const override { return ConvertNumber<uint8_t>(mValue); }
  int16_t get_Short() const override { return ConvertNumber<int16_t>(mValue); }
  uint16_t get_UShort() const override { return ConvertNumber<uint16_t>(mValue); }
  int32_t get_Long() const override { return ConvertNumber<int32_t>(mValue); }
  uint32_t get_ULong() const override { return ConvertNumber<uint32_t>(mValue); }
  int64_t get_LLong() const override { return ConvertNumber<int64_t>(mValue); }
  uint64_t get_ULLong() const override { return ConvertNumber<uint64_t>(mValue); }
  float get_Float() const override { return ConvertNumber<float>(mValue); }
  double get_Double() const override { return ConvertNumber<double>(mValue); }
  // The argument arrives in the caller's type and is converted to T by Set, so what is read back
  // may differ from what was put: 2.5 put into an integer kind cannot come back as 2.5.
  void put_Boolean(bool inValue) override { Set(inValue); }
  void put_Byte(uint8_t inValue) override { Set(inValue); }
  void put_Short(int16_t inValue) override { Set(inValue); }
  void put_UShort(uint16_t inValue) override { Set(inValue); }
  void put_Long(int32_t inValue) override { Set(inValue); }
  void put_ULong(uint32_t inValue) override { Set(inValue); }
  void put_LLong(int64_t inValue) override { Set(inValue); }
  void put_ULLong(uint64_t inValue) override { Set(inValue); }
  void put_Float(float inValue) override { Set(inValue); }
  void put_Double(double inValue) override { Set(inValue); }

  // A negative inMaxChars means no limit. Otherwise the finished text is cut, not rounded: 12345
  // with a limit of 3 gives 123.
  String get_String(int32_t inMaxChars) const override {
    String text;
    // The braces admit only widening conversions, so no digits are lost before formatting. bool is
    // not a signed type, so true takes the last branch as an unsigned 1.
    if constexpr (std::is_floating_point_v<T>) text = Decimal(double{mValue});
    else if constexpr (std::is_signed_v<T>) text = Decimal(int64_t{mValue});
    else text = Decimal(uint64_t{mValue});
    return inMaxChars >= 0 ? text.left(inMaxChars) : text;
  }
  using Value_imp::put_String;
  void put_String(const String& inText) override {
    // bool is named beside the signed types because is_signed_v is false for it. Unsigned kinds
    // have their own parser, since the upper half of uint64_t does not fit an int64_t.
    if constexpr (std::is_floating_point_v<T>) Set(inText.parseDouble());
    else if constexpr (std::is_signed_v<T> || std::is_same_v<T, bool>) Set(inText.parseLLong());
    else Set(inText.parseULLong());
  }

  // For a null source only the null mark is passed on; its number is not read.
  void Assign(const I_Value& inOther) override {
    if (inOther.get_IsNull()) put_IsNull(true);
    else Set(internal::GetAs<T>(inOther));
  }

  // Assigns mValue without Set, so reading a number does not change the null mark; the caller has
  // to keep that mark itself.
  void From(I_PacketRcv* inPacket, bool /*inOwnBytes*/) override {
    mValue = internal::ReadNumber<T>(*inPacket);
  }
  // The type of mValue selects the PutNumber overload. The number is written whether or not the
  // value is null.
  void To(I_PacketSnd* inPacket, bool /*inOwnBytes*/) const override {
    internal::PutNumber(*inPacket, mValue);
  }

 protected:
  Value_Number(uint32_t inType, bool inNullable) noexcept : Value_imp(inType, inNullable) {}
  ~Value_Number() override = default;

  // The one place where a put changes the number, so the conversion and the clearing of the null
  // mark cannot drift apart.
  template <class U>
  void Set(U inValue) noexcept {
    mValue = ConvertNumber<T>(inValue);
    MarkNotNull();
  }

  // Zero (false for bool) until something is put, assigned or read.
  T mValue{};
};

// The code is part of the type: two kinds that store the same T under different codes are separate
// classes.
template <class T, uint32_t kCode>
class Value_Scalar_T final : public Value_Number<T> {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit Value_Scalar_T(bool inNullable = false) noexcept : Value_Number<T>(kCode, inNullable) {}

  // Without inCopyData the copy has the settings but keeps the initial zero. With it, Assign
  // carries over either the number or the null mark.
  smart_ptr<I_Value> Clone(bool inCopyData) const override {
    auto* copy = new Value_Scalar_T(this->get_IsNullable());
    copy->CopySettingsFrom(*this);
    if (inCopyData) copy->Assign(*this);
    return smart_ptr<I_Value>(copy);
  }

  ZEL_COUNTED_OBJECT(Value_Scalar_T)

 private:
  // Private, so outside code can neither delete the object nor place it on the stack.
  ~Value_Scalar_T() override = default;
};

// Each row pairs an interface id with the cast to that base; the row with id 0 ends the table.
template <class T, uint32_t kCode>
const INTERFACE_ITEM Value_Scalar_T<T, kCode>::sInterfaces[] = {
    {I_Value::kInterfaceId, &InterfaceCast<Value_Scalar_T, I_Value>},
    {I_Serializable::kInterfaceId, &InterfaceCast<Value_Scalar_T, I_Serializable>},
    {0, nullptr},
};

template <class T, uint32_t kCode>
class Value_Approximate_T final : public Value_Number<T>, public I_ValueApproximate {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit Value_Approximate_T(bool inNullable = false) noexcept
      : Value_Number<T>(kCode, inNullable) {}

  // Precision and scale are only stored and reported; the conversions and the text in Value_Number
  // do not use them.
  uint16_t get_Precision() const override { return mPrecision; }
  void put_Precision(uint16_t inValue) override { mPrecision = inValue; }
  uint16_t get_Scale() const override { return mScale; }
  void put_Scale(uint16_t inValue) override { mScale = inValue; }

  smart_ptr<I_Value> Clone(bool inCopyData) const override {
    auto* copy = new Value_Approximate_T(this->get_IsNullable());
    copy->CopySettingsFrom(*this);
    // These two fields belong to this class, so Clone copies them itself, with or without the
    // data.
    copy->mPrecision = mPrecision;
    copy->mScale = mScale;
    if (inCopyData) copy->Assign(*this);
    // The object has more than one interface base; the cast selects the I_Value part explicitly.
    return smart_ptr<I_Value>(static_cast<I_Value*>(copy));
  }

  ZEL_COUNTED_OBJECT(Value_Approximate_T)

 private:
  ~Value_Approximate_T() override = default;

  uint16_t mPrecision = 0;
  uint16_t mScale = 0;
};

template <class T, uint32_t kCode>
const INTERFACE_ITEM Value_Approximate_T<T, kCode>::sInterfaces[] = {
    {I_Value::kInterfaceId, &InterfaceCast<Value_Approximate_T, I_Value>},
    {I_Serializable::kInterfaceId, &InterfaceCast<Value_Approximate_T, I_Serializable>},
    {I_ValueApproximate::kInterfaceId, &InterfaceCast<Value_Approximate_T, I_ValueApproximate>},
    {0, nullptr},
};

}  // namespace zel
