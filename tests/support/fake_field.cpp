// The fake field's rows: values read from packets into the current row, rows loaded into the
// current value and stored back.
#include "tests/support/fake_field.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/values/ValueFactory.h"

namespace zel::test {

// Values pass through mValue: ReadValue fills it from a packet and StoreRow copies it to the cell
// at mRow, while LoadRow copies a cell back for WriteValue to send. Moves may leave mRow outside
// the column, so loads and stores reach their cell through Current, which checks it.
const INTERFACE_ITEM FakeField::sInterfaces[] = {
    {I_Field::kInterfaceId, &InterfaceCast<FakeField, I_Field>},
    {0, nullptr},
};

FakeField::FakeField(Kind inKind, const char* inName)
    : mKind(inKind),
      mName(inName),
      mValue(inKind == Kind::kULong ? CreateValueULong(true) : CreateValueString(true)) {
  mValue->put_IsNull(true);
}

std::string FakeField::RowText(uint32_t inRow) const {
  if (inRow >= mRows.size() || mRows[inRow].null) return std::string();
  const Cell& cell = mRows[inRow];
  return mKind == Kind::kULong ? std::to_string(cell.number) : cell.text.toUtf8();
}

std::string FakeField::ValueText() const {
  return mValue->get_IsNull() ? std::string() : mValue->get_String(-1).toUtf8();
}

void FakeField::SetValue(const std::string& inText) {
  mValue->put_String(String::FromUtf8(inText));
  // Only the current value changes; the row keeps its old content until StoreRow.
  mChanged = true;
}

void FakeField::SetBlank(int16_t) {
  mValue->put_IsNull(true);
  StoreRow();
  // Set last because StoreRow clears the flag.
  mBlank = true;
}

void FakeField::AllocateRows(uint32_t inCount) {
  // Rows already there are kept whatever the count: asking for 10 after 5 leaves 5 and counts no
  // allocation.
  if (!mRows.empty()) return;
  mRows.resize(inCount);
  ++mAllocations;
}

FakeField::Cell* FakeField::Current(bool inStore) {
  // mRow is unsigned, so stepping back from row 0 wraps to 4294967295 and fails this same check.
  if (mRow < mRows.size()) return &mRows[mRow];
  ++mFaults;
  if (inStore) {
    ADD_FAILURE() << "field " << mName.toUtf8() << " stores into row " << mRow
                  << ", outside its " << mRows.size() << " rows";
  }
  return nullptr;
}

void FakeField::GoToRow(uint32_t inRow) {
  // The move happens even when it is a fault, so a later LoadRow there counts a second one.
  mRow = inRow;
  if (inRow >= mRows.size()) ++mFaults;
}

bool FakeField::ReadValue(I_PacketRcv* inReply, bool inAdvance) {
  if (mOnRead) mOnRead();
  if (mKind == Kind::kULong) {
    mValue->put_ULong(inReply->ReadU32());
  } else {
    String text;
    inReply->ReadString(text);
    mValue->put_String(text);
  }
  StoreRow();
  // Advancing after the store lets a read of the last row end one past the column without a fault.
  if (inAdvance) ++mRow;
  return false;
}

void FakeField::WriteValue(I_PacketSnd* inRequest) {
  if (mKind == Kind::kULong) {
    inRequest->PutU32(mValue->get_ULong());
  } else {
    inRequest->PutString(mValue->get_String(-1));
  }
}

void FakeField::LoadRow() {
  const Cell* cell = Current(false);
  // Outside the column the current value stays as it was.
  if (cell == nullptr) return;
  if (cell->null) {
    mValue->put_IsNull(true);
  } else if (mKind == Kind::kULong) {
    mValue->put_ULong(cell->number);
  } else {
    mValue->put_String(cell->text);
  }
}

void FakeField::StoreRow() {
  Cell* cell = Current(true);
  if (cell == nullptr) return;
  mBlank = false;
  cell->null = mValue->get_IsNull();
  // A null cell keeps its former number or text, so readers must test null first, as RowText and
  // LoadRow do.
  if (cell->null) return;
  if (mKind == Kind::kULong) {
    cell->number = mValue->get_ULong();
  } else {
    cell->text = mValue->get_String(-1);
  }
}

}  // namespace zel::test
