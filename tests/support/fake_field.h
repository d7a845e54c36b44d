// zel::test::FakeField: a buffered field that keeps its column of rows in plain memory, for
// the tests of what record buffers and tables do with fields. It reads and writes one value of
// its kind (a u32, or a String) per row, follows the row rules of the field proxies (rows from
// 0, moves unchecked), and counts every move or store outside its column as a fault. A store
// outside the column, where a real field would write past its rows, also fails the test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/RefCount.h"
#include "platform/fields/I_Buffered_Field.h"
#include "platform/values/I_Value.h"

namespace zel::test {

class FakeField final : public I_Buffered_Field {
 public:
  enum class Kind { kULong, kText };
  static const INTERFACE_ITEM sInterfaces[];

  explicit FakeField(Kind inKind = Kind::kULong, const char* inName = "f");

  // What a test reads back.
  uint32_t RowCount() const { return static_cast<uint32_t>(mRows.size()); }
  uint32_t CurrentRow() const { return mRow; }
  // A row's stored value as text (numbers in decimal), "" for an empty row.
  std::string RowText(uint32_t inRow) const;
  // The current value as text.
  std::string ValueText() const;
  void SetValue(const std::string& inText);  // as the application does: marks it changed
  uint32_t Faults() const { return mFaults; }
  uint32_t Allocations() const { return mAllocations; }
  // Runs each time a value is read from a packet, before it is stored.
  std::function<void()> mOnRead;

  // The operations record buffers use.
  const String& get_Name() override { return mName; }
  uint16_t get_ID() override { return 0; }
  bool get_IsMethod() override { return false; }
  uint32_t get_RowIndex() override { return mRow; }
  uint32_t get_Type() override { return mKind == Kind::kULong ? 9 : 19; }
  bool get_Nullable() override { return true; }
  bool get_IsNull() override { return mValue->get_IsNull(); }
  smart_ptr<I_Value> get_Value(int16_t) override { return mValue; }
  smart_ptr<I_Value> get_Value() override { return mValue; }
  smart_ptr<I_Value> get_DefaultValue() override { return nullptr; }
  const String& get_DefaultExpression() override { return mEmpty; }
  bool get_IsChanged() override { return mChanged; }
  void put_IsChanged(bool inChanged) override { mChanged = inChanged; }
  void SetBlank(int16_t inAccess) override;
  void Init(I_Table*, bool, const String&) override {}
  bool get_IsTouched() override { return mChanged || mBlank; }
  void put_IsBlank(bool inBlank) override { mBlank = inBlank; }
  void put_CachedName(const String& inName) override { mName = inName; }
  void put_CachedNullable(bool) override {}
  void AllocateRows(uint32_t inCount) override;
  void FreeRows() override { mRows.clear(); }
  bool get_HasRows() override { return !mRows.empty(); }
  bool ReadValue(I_PacketRcv* inReply, bool inAdvance) override;
  void WriteValue(I_PacketSnd* inRequest) override;
  void FirstRow() override { mRow = 0; }
  uint32_t LastRow() override { return mRow = RowCount() - 1; }
  void NextRow() override { ++mRow; }
  void PrevRow() override { --mRow; }
  void GoToRow(uint32_t inRow) override;
  void LoadRow() override;
  void StoreRow() override;
  void ClearRow(uint32_t) override {}
  void AttachOwner(I_Table*) noexcept override {}
  void DetachOwner(const I_Table*) noexcept override {}

  // The rest of the field: not used by record buffers (fake_field_unused.cpp).
  void TableAction4(smart_ptr<I_Table>, uint32_t, uint16_t, smart_ptr<I_PropertyContainer>) override;
  void TableAction5(smart_ptr<I_Table>, uint32_t, uint16_t, smart_ptr<I_PropertyContainer>) override;
  void LocalAction6(smart_ptr<I_Unknown>, smart_ptr<I_Unknown>) override;
  bool get_Property7() override;
  void put_Property7(bool) override;
  void put_DefaultValue(smart_ptr<I_Value>) override;
  void put_DefaultExpression(const String&) override;
  void put_ID(uint16_t) override;
  smart_ptr<I_IndexStyle> get_IndexStyle() override;
  void put_IndexStyle(smart_ptr<I_IndexStyle>) override;
  bool get_IsReadOnly() override;
  uint32_t get_MaxLength() override;
  bool put_MaxLength(uint32_t) override;
  const String& get_MethodText() override;
  void put_MethodText(const String&) override;
  void put_Name(const String&) override;
  uint64_t get_StorageSize() override;
  smart_ptr<I_Table> get_Table() override;
  String get_TypeString(const char*) override;
  smart_ptr<I_PropertyContainer> get_Properties() override;
  void put_Nullable(bool) override;
  bool get_Indexed() override;
  void put_Indexed(bool) override;
  bool get_Unique() override;
  void put_Unique(bool) override;
  bool get_Property37() override;
  uint16_t get_Property38() override;
  uint16_t get_Property39() override;
  void put_IsNull(bool, int16_t) override;
  void put_Value(smart_ptr<I_Value>) override;
  uint16_t get_Property47() override;
  int32_t get_Property48() override;
  bool get_Property49() override;
  void LocalAction50() override;
  void Action51() override;
  smart_ptr<I_Set> FindWithChar53(smart_ptr<I_Value>, char16_t, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindWithChar54(smart_ptr<I_Value>, char16_t, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindByValue55(smart_ptr<I_Value>, smart_ptr<I_Set>, int16_t) override;
  bool ValueExists(smart_ptr<I_Value>, smart_ptr<I_Set>, uint32_t*, int16_t) override;
  smart_ptr<I_Set> FindValue(smart_ptr<I_Value>, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindByValue58(smart_ptr<I_Value>, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindValueLimited(smart_ptr<I_Value>, smart_ptr<I_Set>, uint32_t, int16_t) override;
  uint32_t FindSingle(smart_ptr<I_Value>, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindRange(smart_ptr<Range>, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindRangeLimited(smart_ptr<Range>, smart_ptr<I_Set>, uint32_t, int16_t) override;
  smart_ptr<I_Set> FindValues(smart_ptr<Values>, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindRanges(smart_ptr<Ranges>, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindValuesAndRanges(smart_ptr<Values>, smart_ptr<Ranges>, smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindInSelection66(smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> FindInSelection67(smart_ptr<I_Set>, int16_t) override;
  smart_ptr<I_Set> SelectionCall68(smart_ptr<I_Set>) override;
  smart_ptr<I_Set> FindInSelection69(smart_ptr<I_Set>, int16_t) override;
  void Action70() override;
  bool Diagnose(smart_ptr<I_Location>, int16_t) override;
  bool Diagnose(smart_ptr<I_OStream>, int16_t) override;
  void Action73() override;
  void Action74() override;
  void Action75() override;
  void Action76() override;
  void put_CachedMaxLength(uint32_t) override;
  void put_CachedIsMethod(bool) override;
  void put_CachedIndexed(bool) override;
  void put_CachedUnique(bool) override;
  void put_CachedID(uint16_t) override;
  void put_CachedStorageSize(uint64_t) override;
  void put_CachedStringFlag(bool) override;
  void put_CachedDefaultValue(smart_ptr<I_Value>) override;
  void put_CachedDefaultExpression(const String&) override;
  void put_CachedProperty47(uint16_t) override;
  void put_CachedProperty48(uint32_t) override;
  void put_CachedArrayParameters(uint32_t, uint32_t) override;

  ZEL_COUNTED_OBJECT(FakeField)

 private:
  struct Cell {
    bool null = true;
    uint32_t number = 0;  // kULong
    String text;          // kText
  };
  ~FakeField() override = default;
  // The current row's cell; null (and a fault) outside the column.
  Cell* Current(bool inStore);

  Kind mKind;
  String mName;
  String mEmpty;
  smart_ptr<I_Value> mValue;
  std::vector<Cell> mRows;
  uint32_t mRow = 0;
  bool mChanged = false;
  bool mBlank = false;
  uint32_t mFaults = 0;
  uint32_t mAllocations = 0;
};

}  // namespace zel::test
