// zel::OC_BufferedPolicy<T>: what every field object keeps on the client (its cached
// properties, its current value object and a column of rows of element type T) and the
// I_Buffered_Field operations on them. A kind's policy (FieldPolicies.h) says which value
// object Init makes and how one element moves between the row and the value.
//
// Every element access is bounds-checked: with no row array, or a current row outside the
// column, there is no element; LoadRow then leaves the value as it is and StoreRow stores
// nothing. The row cursor itself checks nothing (a record buffer positions it).
//
// The owner table is held without a reference. A table that dies detaches its fields
// (DetachOwner); a detached field answers no table, and an Init that needs a database takes
// none. A table that finds a field again binds it to itself (AttachOwner).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "fields/OC_Gen_Field.h"
#include "fields/RowElements.h"
#include "platform/schema/I_Database.h"
#include "platform/schema/I_Table.h"
#include "platform/sets/BitSet.h"
#include "platform/values/I_Value.h"
#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"
#include "runtime/packets/CompoundValues.h"
#include "schema/OC_Gen_Encryptable.h"

namespace zel {

template <class T>
class OC_BufferedPolicy : public OC_Gen_Field, public OC_Gen_Encryptable {
 public:
  using Element = T;

  // I_Buffered_Field: Init and the cached-property setters.
  void Init(I_Table* inOwner, bool inLocalOnly, const String& inEnumTypeName) override;  // 77
  bool get_IsTouched() override { return mIsMethod || mChanged || mBlank; }          // 78
  void put_IsBlank(bool inBlank) override { mBlank = inBlank; }                     // 79
  void put_CachedName(const String& inName) override { mName = inName; }            // 80
  void put_CachedNullable(bool inNullable) override;                                // 81
  void put_CachedMaxLength(uint32_t inLength) override;                             // 82
  void put_CachedIsMethod(bool inValue) override { mIsMethod = inValue; }           // 83
  void put_CachedIndexed(bool inValue) override { mIndexed = inValue; }             // 84
  void put_CachedUnique(bool inValue) override { mUnique = inValue; }               // 85
  void put_CachedID(uint16_t inID) override { mID = inID; }                         // 86
  void put_CachedStorageSize(uint64_t inSize) override { mStorageSize = inSize; }   // 87
  void put_CachedStringFlag(bool) override {}                                       // 88: text kinds only
  void put_CachedDefaultValue(smart_ptr<I_Value> inValue) override {                // 89
    mDefaultValue = std::move(inValue);
  }
  void put_CachedDefaultExpression(const String& inText) override { mDefaultExpression = inText; }  // 90
  void put_CachedProperty47(uint16_t inValue) override { mProperty47 = inValue; }   // 91
  void put_CachedProperty48(uint32_t inValue) override { mProperty48 = inValue; }   // 92
  void put_CachedArrayParameters(uint32_t inFirst, uint32_t inSecond) override;     // 93

  // I_Buffered_Field: the column of rows.
  void AllocateRows(uint32_t inCount) override;                                     // 94
  void FreeRows() override;                                                         // 95
  bool get_HasRows() override { return mRows != nullptr; }                          // 96
  bool ReadValue(I_PacketRcv* inReply, bool inAdvance) override;                    // 97
  void WriteValue(I_PacketSnd* inRequest) override {                                // 98
    WriteNullableSerializable(inRequest, mValue);
  }
  void FirstRow() override { mRow = 0; }                                            // 99
  uint32_t LastRow() override { return mRow = mRowCount - 1; }                      // 100
  void NextRow() override { ++mRow; }                                               // 101
  void PrevRow() override { --mRow; }                                               // 102
  void GoToRow(uint32_t inRow) override { mRow = inRow; }                           // 103
  void LoadRow() override;                                                          // 104
  void StoreRow() override;                                                         // 105
  void ClearRow(uint32_t) override {}                                               // 106

  void AttachOwner(I_Table* inOwner) noexcept override { mOwner = inOwner; }
  void DetachOwner(const I_Table* inOwner) noexcept override {
    if (inOwner != nullptr && mOwner == inOwner) mOwner = nullptr;
  }

  // I_Field, answered from what the field keeps.
  smart_ptr<I_Value> get_DefaultValue() override { return mDefaultValue; }          // 9
  const String& get_DefaultExpression() override { return mDefaultExpression; }     // 11
  uint16_t get_ID() override { return mID; }                                        // 13
  bool get_IsMethod() override { return mIsMethod; }                                // 17
  uint32_t get_MaxLength() override { return mMaxLength; }                          // 19
  const String& get_Name() override { return mName; }                               // 23
  uint32_t get_RowIndex() override { return mRow; }                                 // 25
  uint64_t get_StorageSize() override { return mStorageSize; }                      // 26
  smart_ptr<I_Table> get_Table() override { return smart_ptr<I_Table>(mOwner); }    // 27
  uint32_t get_Type() override { return KindCode(); }                               // 28
  String get_TypeString(const char* inStyle) override {                             // 29
    return TypeCode2String(get_Type(), inStyle);
  }
  bool get_Nullable() override { return mNullable; }                                // 31
  bool get_Indexed() override { return mIndexed; }                                  // 33
  bool get_Unique() override { return mUnique; }                                    // 35
  smart_ptr<I_Value> get_Value(int16_t) override { return mValue; }                 // 42
  smart_ptr<I_Value> get_Value() override { return mValue; }                        // 43
  bool get_IsChanged() override { return mChanged; }                                // 45
  void put_IsChanged(bool inChanged) override { mChanged = inChanged; }             // 46
  uint16_t get_Property47() override { return mProperty47; }                        // 47
  int32_t get_Property48() override { return static_cast<int32_t>(mProperty48); }   // 48

  // I_Connectable: one call sets every part of the value-policy group (here the field-stub
  // and encryptable parts; a kind with more parts adds its own).
  void put_Connection(smart_ptr<I_Connection> inConnection) override {              // 9
    FieldPart().OC_Connectable_Imp::put_Connection(inConnection);
    EncryptablePart().OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  void put_RemoteID(uint64_t inRemoteID) override {                                 // 11
    FieldPart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
    EncryptablePart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
  }

  // Not slots: the parts, and what tests and the kinds read back.
  OC_Gen_Field& FieldPart() noexcept { return *this; }
  OC_Gen_Encryptable& EncryptablePart() noexcept { return *this; }
  bool IsLocalOnly() const noexcept { return mLocalOnly; }
  const BitSet* NullBits() const noexcept { return mNullBits.get(); }
  uint32_t RowCount() const noexcept { return mRowCount; }
  const T* RowArray() const noexcept { return mRows.get(); }
  const smart_ptr<I_Value>& OldValue() const noexcept { return mOldValue; }

 protected:
  OC_BufferedPolicy() = default;
  // Frees what the rows own, then the column.
  ~OC_BufferedPolicy() override { FreeRows(); }

  // The kind's type code.
  virtual uint32_t KindCode() const = 0;
  // The kind's steps of Init: before the value is made, the value, and after the current
  // value has taken it.
  virtual void BeforeValue() {}
  virtual smart_ptr<I_Value> MakeValue() {
    return internal::CreateValue(KindCode(), NullableFlag(), nullptr, nullptr, true);
  }
  virtual void AfterValue() {}
  // One element into the value and back; the NULL state is handled around them.
  virtual void LoadElement(I_Value& ioValue, const T& inElement) = 0;
  virtual void StoreElement(const I_Value& inValue, T& ioElement) = 0;
  // RecID and OID rows have no NULL state.
  virtual bool KeepsNullState() const { return true; }

  uint16_t NullableFlag() const noexcept { return mNullable ? 1 : 0; }
  // The owner's database, or null without an owner (or when it has none).
  smart_ptr<I_Database> OwnersDatabase() {
    smart_ptr<I_Table> table = get_Table();
    return table ? table->get_Database() : nullptr;
  }
  // The value of the kinds whose value object takes the owner's database.
  smart_ptr<I_Value> ValueWithOwnersDatabase() {
    smart_ptr<I_Database> database = OwnersDatabase();
    return internal::CreateValue(KindCode(), NullableFlag(), database.get(), nullptr, true);
  }
  void ReInit() { Init(mOwner, mLocalOnly, mEnumTypeName); }
  // The element of the current row, or null when there is none.
  T* CurrentElement() noexcept {
    return mRows != nullptr && mRow < mRowCount ? &mRows[mRow] : nullptr;
  }

  bool mLocalOnly = false;
  I_Table* mOwner = nullptr;  // no reference held
  smart_ptr<I_Value> mValue;
  smart_ptr<I_Value> mOldValue;
  smart_ptr<I_Value> mDefaultValue;
  String mDefaultExpression;
  String mMethodText;
  std::unique_ptr<T[]> mRows;
  uint32_t mRow = 0;
  uint32_t mRowCount = 0;
  smart_ptr<BitSet> mNullBits;  // only while nullable
  String mName;
  bool mNullable = false;
  uint32_t mMaxLength = 0;
  bool mIsMethod = false;
  bool mIndexed = false;
  bool mUnique = false;
  uint16_t mID = 0;
  uint64_t mStorageSize = 0;
  String mEnumTypeName;
  bool mChanged = false;
  bool mBlank = false;
  uint16_t mProperty47 = 0;
  uint32_t mProperty48 = 0;
  uint32_t mArrayFirst = 0;
  uint32_t mArraySecond = 0;
};

template <class T>
void OC_BufferedPolicy<T>::Init(I_Table* inOwner, bool inLocalOnly, const String& inEnumTypeName) {
  mOwner = inOwner;
  mLocalOnly = inLocalOnly;
  if (&inEnumTypeName != &mEnumTypeName) mEnumTypeName = inEnumTypeName;
  BeforeValue();
  smart_ptr<I_Value> value = MakeValue();
  mValue = std::move(value);
  AfterValue();
  mOldValue.reset();
}

template <class T>
void OC_BufferedPolicy<T>::put_CachedNullable(bool inNullable) {
  if (inNullable == mNullable) return;
  mNullable = inNullable;
  mNullBits = inNullable ? smart_ptr<BitSet>(new BitSet(mRowCount)) : nullptr;
  ReInit();
}

template <class T>
void OC_BufferedPolicy<T>::put_CachedMaxLength(uint32_t inLength) {
  if (inLength == mMaxLength) return;
  mMaxLength = inLength;
  ReInit();
}

template <class T>
void OC_BufferedPolicy<T>::put_CachedArrayParameters(uint32_t inFirst, uint32_t inSecond) {
  mArrayFirst = inFirst;
  mArraySecond = inSecond;
  ReInit();
}

template <class T>
void OC_BufferedPolicy<T>::AllocateRows(uint32_t inCount) {
  if (mRows != nullptr) return;
  mRowCount = inCount;
  if (mNullable) mNullBits = smart_ptr<BitSet>(new BitSet(inCount));
  if (inCount != 0) mRows = rows::AllocateColumn<T>(inCount);
}

template <class T>
void OC_BufferedPolicy<T>::FreeRows() {
  if (mRows == nullptr) return;
  for (uint32_t row = 0; row < mRowCount; ++row) rows::FreePayload(mRows[row]);
  mRows.reset();
}

template <class T>
bool OC_BufferedPolicy<T>::ReadValue(I_PacketRcv* inReply, bool inAdvance) {
  ReadSerializableInto(inReply, mValue);
  StoreRow();
  if (inAdvance) NextRow();
  return false;
}

template <class T>
void OC_BufferedPolicy<T>::LoadRow() {
  T* element = CurrentElement();
  if (element == nullptr || !mValue) return;
  if (KeepsNullState()) {
    const uint32_t item = mRow + 1;
    if (mNullBits && item <= mNullBits->get_BitCount() && mNullBits->Include(item)) {
      mValue->put_IsNull(true);
      return;
    }
    mValue->put_IsNull(false);
  }
  LoadElement(*mValue, *element);
}

template <class T>
void OC_BufferedPolicy<T>::StoreRow() {
  T* element = CurrentElement();
  if (element == nullptr || !mValue) return;
  if (KeepsNullState()) {
    const bool null = mValue->get_IsNull();
    const uint32_t item = mRow + 1;
    if (mNullable && mNullBits && item <= mNullBits->get_BitCount()) {
      if (null) {
        mNullBits->Append(item);
      } else {
        mNullBits->Remove(item);
      }
    }
    put_IsBlank(false);
    if (null) return;
  }
  StoreElement(*mValue, *element);
}

}  // namespace zel
