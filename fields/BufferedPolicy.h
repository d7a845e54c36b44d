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
#include "platform/values/I_Serializable.h"
#include "platform/values/I_Value.h"
#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/packets/CompoundValues.h"
#include "schema/OC_Gen_Encryptable.h"

namespace zel {

// The access mode that makes get_Value keep the old value.
inline constexpr int16_t kAccessKeepOld = 2;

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
    WriteNullableSerializable(inRequest, mValue, mOwnBytes);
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
  uint32_t get_MaxLength() override {                                               // 19
    return mValue ? mValue->get_Allocated() : 0;
  }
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
  smart_ptr<I_Value> get_Value() override { return mValue; }                        // 43
  bool get_IsChanged() override { return mChanged; }                                // 45
  void put_IsChanged(bool inChanged) override {                                     // 46
    if (KeepsNullState()) mChanged = inChanged;
  }
  uint16_t get_Property47() override { return mProperty47; }                        // 47
  int32_t get_Property48() override { return static_cast<int32_t>(mProperty48); }   // 48

  // I_Field, guarded: a local-only field sends nothing and gives its local answer; the
  // counted arguments go either way.
  void TableAction4(smart_ptr<I_Table> inTable, uint32_t inFirst, uint16_t inSecond,  // 4
                    smart_ptr<I_PropertyContainer> inProperties) override {
    if (!mLocalOnly) OC_Gen_Field::TableAction4(std::move(inTable), inFirst, inSecond, std::move(inProperties));
  }
  void TableAction5(smart_ptr<I_Table> inTable, uint32_t inFirst, uint16_t inSecond,  // 5
                    smart_ptr<I_PropertyContainer> inProperties) override {
    if (!mLocalOnly) OC_Gen_Field::TableAction5(std::move(inTable), inFirst, inSecond, std::move(inProperties));
  }
  void put_DefaultValue(smart_ptr<I_Value> inValue) override;                       // 10
  void put_ID(uint16_t inID) override {                                             // 14
    if (!mLocalOnly) OC_Gen_Field::put_ID(inID);
  }
  smart_ptr<I_IndexStyle> get_IndexStyle() override {                               // 15
    return mLocalOnly ? local::Null<I_IndexStyle>() : OC_Gen_Field::get_IndexStyle();
  }
  void put_IndexStyle(smart_ptr<I_IndexStyle> inStyle) override {                   // 16
    if (!mLocalOnly) OC_Gen_Field::put_IndexStyle(std::move(inStyle));
  }
  bool get_IsReadOnly() override {                                                  // 18
    return mLocalOnly ? local::True() : OC_Gen_Field::get_IsReadOnly();
  }
  bool put_MaxLength(uint32_t inLength) override;                                   // 20
  // Asked on every call; the reply is checked and read with every level of the connection
  // lock released, into the String that the answer refers to.
  const String& get_MethodText() override;                                          // 21
  void put_MethodText(const String& inText) override {                              // 22
    if (!mLocalOnly) OC_Gen_Field::put_MethodText(inText);
  }
  void put_Name(const String& inName) override {                                    // 24
    if (mLocalOnly) return;
    OC_Gen_Field::put_Name(inName);
    mName = inName;
  }
  smart_ptr<I_PropertyContainer> get_Properties() override {                        // 30
    return mLocalOnly ? local::Null<I_PropertyContainer>() : OC_Gen_Field::get_Properties();
  }
  void put_Nullable(bool inNullable) override {                                     // 32
    if (mLocalOnly) return;
    OC_Gen_Field::put_Nullable(inNullable);
    if (OC_Gen_Field::get_Nullable() == inNullable) put_CachedNullable(inNullable);
  }
  void put_Indexed(bool inIndexed) override {                                       // 34
    if (mLocalOnly) return;
    OC_Gen_Field::put_Indexed(inIndexed);
    mIndexed = OC_Gen_Field::get_Indexed();
  }
  void put_Unique(bool inUnique) override {                                         // 36
    if (mLocalOnly) return;
    OC_Gen_Field::put_Unique(inUnique);
    mUnique = OC_Gen_Field::get_Unique();
  }
  bool get_Property37() override {                                                  // 37
    return mLocalOnly ? local::False() : OC_Gen_Field::get_Property37();
  }
  uint16_t get_Property38() override {                                              // 38
    return mLocalOnly ? local::Zero<uint16_t>() : OC_Gen_Field::get_Property38();
  }
  uint16_t get_Property39() override {                                              // 39
    return mLocalOnly ? local::Zero<uint16_t>() : OC_Gen_Field::get_Property39();
  }
  void Action51() override { if (!mLocalOnly) OC_Gen_Field::Action51(); }           // 51
  void Action70() override { if (!mLocalOnly) OC_Gen_Field::Action70(); }           // 70
  void Action73() override { if (!mLocalOnly) OC_Gen_Field::Action73(); }           // 73
  void Action74() override { if (!mLocalOnly) OC_Gen_Field::Action74(); }           // 74
  void Action75() override { if (!mLocalOnly) OC_Gen_Field::Action75(); }           // 75
  void Action76() override { if (!mLocalOnly) OC_Gen_Field::Action76(); }           // 76

  // I_Field, the value state (all on the client).
  bool get_IsNull() override;                                                       // 40
  void put_IsNull(bool inNull, int16_t inMode) override;                            // 41
  smart_ptr<I_Value> get_Value(int16_t inMode) override;                            // 42
  void put_Value(smart_ptr<I_Value> inValue) override;                              // 44
  void SetBlank(int16_t inMode) override;                                           // 52

  // I_Field, the searches: all guarded but slot 54, which is sent for every field.
  using Set = smart_ptr<I_Set>;
  using Value = smart_ptr<I_Value>;
  Set FindWithChar53(Value inValue, char16_t inChar, Set inSelection, int16_t inMode) override {  // 53
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindWithChar53(std::move(inValue), inChar, std::move(inSelection), inMode);
  }
  Set FindByValue55(Value inValue, Set inSelection, int16_t inMode) override {             // 55
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindByValue55(std::move(inValue), std::move(inSelection), inMode);
  }
  bool ValueExists(Value inValue, Set inSelection, uint32_t* outCount, int16_t inMode) override {  // 56
    if (mLocalOnly) return false;
    return OC_Gen_Field::ValueExists(std::move(inValue), std::move(inSelection), outCount, inMode);
  }
  Set FindValue(Value inValue, Set inSelection, int16_t inMode) override {                 // 57
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindValue(std::move(inValue), std::move(inSelection), inMode);
  }
  Set FindByValue58(Value inValue, Set inSelection, int16_t inMode) override {             // 58
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindByValue58(std::move(inValue), std::move(inSelection), inMode);
  }
  Set FindValueLimited(Value inValue, Set inSelection, uint32_t inLimit, int16_t inMode) override {  // 59
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindValueLimited(std::move(inValue), std::move(inSelection), inLimit, inMode);
  }
  uint32_t FindSingle(Value inValue, Set inSelection, int16_t inMode) override {           // 60
    if (mLocalOnly) return 0;
    return OC_Gen_Field::FindSingle(std::move(inValue), std::move(inSelection), inMode);
  }
  Set FindRange(smart_ptr<Range> inRange, Set inSelection, int16_t inMode) override {      // 61
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindRange(std::move(inRange), std::move(inSelection), inMode);
  }
  Set FindRangeLimited(smart_ptr<Range> inRange, Set inSelection, uint32_t inLimit,        // 62
                       int16_t inMode) override {
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindRangeLimited(std::move(inRange), std::move(inSelection), inLimit, inMode);
  }
  Set FindValues(smart_ptr<Values> inValues, Set inSelection, int16_t inMode) override {   // 63
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindValues(std::move(inValues), std::move(inSelection), inMode);
  }
  Set FindRanges(smart_ptr<Ranges> inRanges, Set inSelection, int16_t inMode) override {   // 64
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindRanges(std::move(inRanges), std::move(inSelection), inMode);
  }
  Set FindValuesAndRanges(smart_ptr<Values> inValues, smart_ptr<Ranges> inRanges,          // 65
                          Set inSelection, int16_t inMode) override {
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindValuesAndRanges(std::move(inValues), std::move(inRanges),
                                             std::move(inSelection), inMode);
  }
  Set FindInSelection66(Set inSelection, int16_t inMode) override {                        // 66
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindInSelection66(std::move(inSelection), inMode);
  }
  Set FindInSelection67(Set inSelection, int16_t inMode) override {                        // 67
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindInSelection67(std::move(inSelection), inMode);
  }
  Set SelectionCall68(Set inSelection) override {                                          // 68
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::SelectionCall68(std::move(inSelection));
  }
  Set FindInSelection69(Set inSelection, int16_t inMode) override {                        // 69
    if (mLocalOnly) return nullptr;
    return OC_Gen_Field::FindInSelection69(std::move(inSelection), inMode);
  }

  // I_Encryptable, guarded: a field with a server object asks it through its encryptable
  // part (on the field's own handle); a local-only field sends nothing and gives its local
  // answer. The keys go either way, and the other object of slots 18 and 19 is not looked at.
  bool get_Property4() override {                                                   // 4
    return mLocalOnly ? local::False() : OC_Gen_Encryptable::get_Property4();
  }
  bool get_Property5() override {                                                   // 5
    return mLocalOnly ? local::False() : OC_Gen_Encryptable::get_Property5();
  }
  void Method6(smart_ptr<ByteBuffer> inKey) override {                              // 6
    if (!mLocalOnly) OC_Gen_Encryptable::Method6(std::move(inKey));
  }
  bool Method7() override { return mLocalOnly ? local::False() : OC_Gen_Encryptable::Method7(); }  // 7
  bool Method8() override { return mLocalOnly ? local::False() : OC_Gen_Encryptable::Method8(); }  // 8
  void Method9(smart_ptr<ByteBuffer> inKey) override {                              // 9
    if (!mLocalOnly) OC_Gen_Encryptable::Method9(std::move(inKey));
  }
  void Method10(smart_ptr<ByteBuffer> inKey) override {                             // 10
    if (!mLocalOnly) OC_Gen_Encryptable::Method10(std::move(inKey));
  }
  void Method11(smart_ptr<ByteBuffer> inFirst, smart_ptr<ByteBuffer> inSecond) override {  // 11
    if (!mLocalOnly) OC_Gen_Encryptable::Method11(std::move(inFirst), std::move(inSecond));
  }
  void Method12(smart_ptr<ByteBuffer> inKey) override {                             // 12
    if (!mLocalOnly) OC_Gen_Encryptable::Method12(std::move(inKey));
  }
  void Method13(smart_ptr<ByteBuffer> inKey) override {                             // 13
    if (!mLocalOnly) OC_Gen_Encryptable::Method13(std::move(inKey));
  }
  void Method14(smart_ptr<ByteBuffer> inKey) override {                             // 14
    if (!mLocalOnly) OC_Gen_Encryptable::Method14(std::move(inKey));
  }
  void Method15(smart_ptr<ByteBuffer> inKey) override {                             // 15
    if (!mLocalOnly) OC_Gen_Encryptable::Method15(std::move(inKey));
  }
  void Method16(smart_ptr<ByteBuffer> inFirst, smart_ptr<ByteBuffer> inSecond) override {  // 16
    if (!mLocalOnly) OC_Gen_Encryptable::Method16(std::move(inFirst), std::move(inSecond));
  }
  void Method17(smart_ptr<ByteBuffer> inKey) override {                             // 17
    if (!mLocalOnly) OC_Gen_Encryptable::Method17(std::move(inKey));
  }
  uint32_t Method18(I_Encryptable* inOther) override {                              // 18
    return mLocalOnly ? local::Zero<uint32_t>() : OC_Gen_Encryptable::Method18(inOther);
  }
  uint32_t Method19(I_Encryptable* inOther) override {                              // 19
    return mLocalOnly ? local::Zero<uint32_t>() : OC_Gen_Encryptable::Method19(inOther);
  }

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
  // StoreElement may read the value's own storage in place (begin), which is why it is not
  // const; it changes nothing the value holds.
  virtual void StoreElement(I_Value& ioValue, T& ioElement) = 0;
  // RecID and OID rows have no NULL state (and such a field keeps no changed or blank state).
  virtual bool KeepsNullState() const { return true; }
  // BLOB and picture fields send put_DefaultValue also when local-only.
  virtual bool SendsDefaultValueWhenLocal() const { return false; }
  // Copies the current value into the old-value copy.
  void KeepOldValue();
  // The null bit of the current row, when the field keeps null bits and the row is in them.
  BitSet* NullBitsOfCurrentRow() noexcept {
    const uint32_t item = mRow + 1;
    return mNullBits && item != 0 && item <= mNullBits->get_BitCount() ? mNullBits.get() : nullptr;
  }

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
  // The current value becomes the new value object, and its own-bytes part is looked up once
  // here for every value read and written until the next one.
  void TakeNewValue(smart_ptr<I_Value> inValue) {
    mValue = std::move(inValue);
    mOwnBytes = QueryAs<I_Serializable>(mValue.get());
  }
  // The element of the current row, or null when there is none.
  T* CurrentElement() noexcept {
    return mRows != nullptr && mRow < mRowCount ? &mRows[mRow] : nullptr;
  }

  bool mLocalOnly = false;
  I_Table* mOwner = nullptr;  // no reference held
  smart_ptr<I_Value> mValue;
  // mValue's I_Serializable part, or null: no reference of its own, so it is valid exactly as
  // long as mValue holds the same object. Only TakeNewValue changes either.
  I_Serializable* mOwnBytes = nullptr;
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
  TakeNewValue(MakeValue());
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
  ReadSerializableInto(inReply, mValue, mOwnBytes);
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
    const bool hasBit = mNullable && mNullBits && item <= mNullBits->get_BitCount();
    if (hasBit) {
      if (null) {
        mNullBits->Append(item);
      } else {
        mNullBits->Remove(item);
      }
    }
    put_IsBlank(false);
    if (null) {
      // With no null bit to say so, the row is emptied: LoadRow would give its earlier value.
      if (!hasBit) {
        rows::FreePayload(*element);
        *element = T{};
      }
      return;
    }
  }
  StoreElement(*mValue, *element);
}

template <class T>
void OC_BufferedPolicy<T>::KeepOldValue() {
  if (!mValue) return;
  if (mOldValue) {
    mOldValue->Assign(*mValue);
  } else {
    mOldValue = mValue->Clone(true);
  }
}

template <class T>
void OC_BufferedPolicy<T>::put_DefaultValue(smart_ptr<I_Value> inValue) {
  if (!inValue) throw xFeatureError(err::kFeature, "I_Field::put_DefaultValue", ": null value");
  if (mLocalOnly && !SendsDefaultValueWhenLocal()) return;
  OC_Gen_Field::put_DefaultValue(std::move(inValue));
  mDefaultValue = OC_Gen_Field::get_DefaultValue();
}

template <class T>
bool OC_BufferedPolicy<T>::put_MaxLength(uint32_t inLength) {
  if (mLocalOnly) return false;
  const bool changed = OC_Gen_Field::put_MaxLength(inLength);
  if (changed) put_CachedMaxLength(inLength);
  return changed;
}

template <class T>
const String& OC_BufferedPolicy<T>::get_MethodText() {
  if (mLocalOnly) return local::EmptyString();
  RemoteExchange exchange(FieldPart(), kGetMethodText);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  String text;
  exchange.Reply().mPacket.ReadString(text);
  mMethodText = std::move(text);
  return mMethodText;
}

template <class T>
bool OC_BufferedPolicy<T>::get_IsNull() {
  if (!mNullable) return false;
  BitSet* bits = NullBitsOfCurrentRow();
  return bits != nullptr && bits->Include(mRow + 1);
}

template <class T>
void OC_BufferedPolicy<T>::put_IsNull(bool inNull, int16_t inMode) {
  if (!mLocalOnly) {
    if (smart_ptr<I_Value> value = get_Value(inMode)) value->put_IsNull(inNull);
  }
  if (mNullable) {
    if (BitSet* bits = NullBitsOfCurrentRow()) {
      if (inNull) {
        bits->Append(mRow + 1);
      } else {
        bits->Remove(mRow + 1);
      }
    }
  }
  put_IsBlank(false);
}

template <class T>
smart_ptr<I_Value> OC_BufferedPolicy<T>::get_Value(int16_t inMode) {
  if (!mChanged && inMode == kAccessKeepOld) KeepOldValue();
  put_IsChanged(true);
  return mValue;
}

template <class T>
void OC_BufferedPolicy<T>::put_Value(smart_ptr<I_Value> inValue) {
  if (!inValue) throw xFeatureError(err::kFeature, "I_Field::put_Value", ": null value");
  KeepOldValue();
  if (mValue) mValue->Assign(*inValue);
  put_IsChanged(true);
}

template <class T>
void OC_BufferedPolicy<T>::SetBlank(int16_t inMode) {
  if (!KeepsNullState()) return;
  if (!mLocalOnly) {
    if (mDefaultValue) {
      if (smart_ptr<I_Value> value = get_Value(inMode)) value->Assign(*mDefaultValue);
      StoreRow();
    } else if (mDefaultExpression.isEmpty()) {
      put_IsNull(true, inMode);
    }
  }
  put_IsBlank(true);
}

}  // namespace zel
