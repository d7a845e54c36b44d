// zel::Value_imp: what every value kind has in common (type code, nullable and NULL state,
// remote mark, compare type), and the text road that the typed accessors take in kinds
// that are not numbers.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/values/I_Serializable.h"
#include "platform/values/I_Value.h"

namespace zel {

class OSTRANA_EXPORT Value_imp : public I_Value, public I_Serializable {
 public:
  bool get_IsNullable() const override { return mNullable; }
  bool get_IsNull() const override { return mNull; }
  void put_IsNull(bool inNull) override { mNull = inNull; }
  bool get_IsRemote() const override { return mRemote; }
  void put_IsRemote(bool inRemote) override { mRemote = inRemote; }
  uint32_t get_Type() const override { return mType; }
  String get_TypeString(const char* inStyle) const override;
  uint16_t get_CompareType() const override { return mCompareType; }
  void put_CompareType(uint16_t inCompareType) override { mCompareType = inCompareType; }

  // Kinds without storage of their own: the width, and nothing to change.
  uint32_t get_Allocated() const override { return get_Length(); }
  void put_Allocated(uint32_t /*inBytes*/) override {}
  uint32_t get_MaxChars() const override { return 0; }
  char* begin() override { return nullptr; }
  void put_ByteLength(uint32_t /*inBytes*/) override {}
  bool get_IsSingleByte() const override { return false; }
  void put_IsSingleByte(bool /*inSingleByte*/) override {}

  // Through the value's text (get_String / put_String).
  bool get_Boolean() const override;
  void put_Boolean(bool inValue) override;
  uint8_t get_Byte() const override;
  void put_Byte(uint8_t inValue) override;
  int16_t get_Short() const override;
  void put_Short(int16_t inValue) override;
  uint16_t get_UShort() const override;
  void put_UShort(uint16_t inValue) override;
  int32_t get_Long() const override;
  void put_Long(int32_t inValue) override;
  uint32_t get_ULong() const override;
  void put_ULong(uint32_t inValue) override;
  int64_t get_LLong() const override;
  void put_LLong(int64_t inValue) override;
  uint64_t get_ULLong() const override;
  void put_ULLong(uint64_t inValue) override;
  float get_Float() const override;
  void put_Float(float inValue) override;
  double get_Double() const override;
  void put_Double(double inValue) override;

  using I_Value::put_String;
  void put_String(const char* inBegin, const char* inEnd) override;
  void put_String(const char16_t* inBegin, const char16_t* inEnd) override;

 protected:
  Value_imp(uint32_t inType, bool inNullable) noexcept
      : mType(inType), mNullable(inNullable), mNull(inNullable) {}
  ~Value_imp() override = default;

  // Clone's part common to every kind: the settings that are not data.
  void CopySettingsFrom(const Value_imp& inOther) noexcept {
    mRemote = inOther.mRemote;
    mCompareType = inOther.mCompareType;
  }
  void MarkNotNull() noexcept { mNull = false; }

  // The decimal text of a number, as get_String gives it.
  static String Decimal(int64_t inValue);
  static String Decimal(uint64_t inValue);
  static String Decimal(double inValue);

 private:
  uint32_t mType;
  uint16_t mCompareType = 0;
  bool mNullable;
  bool mNull;  // a nullable value starts NULL
  bool mRemote = false;
};

}  // namespace zel
