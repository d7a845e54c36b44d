// zel::DynamicBuffer's changes: a new field list, counting changed fields, and the window's
// side of appending, updating and deleting records (the owner talks to the server).
#include <algorithm>

#include "runtime/rows/RecordBufferDynamic.h"

namespace zel {

void DynamicBuffer::put_Fields(smart_ptr<FieldList> inFields) {
  mFields = inFields.get();  // not counted, as at construction
  if (mFields == nullptr) return;
  AllocateFieldRows();
  if (mCurrent == 0) return;
  Refetch(kAbsolute, mCurrent - std::min(RowOfRecord(mCurrent), mCurrent));
  ShowRow(1);
}

// A field that fails ends the count: what was counted so far is the answer.
uint16_t DynamicBuffer::CountChangedFields(bool inMarkAll) {
  uint16_t changed = 0;
  try {
    ForEachField([&](I_Buffered_Field& ioField) {
      if (inMarkAll && !ioField.get_IsTouched()) ioField.put_IsChanged(true);
      if (ioField.get_IsChanged()) ++changed;
    });
  } catch (...) {
    // Counting is advisory: the caller works with the fields that answered.
  }
  return changed;
}

// Chooses the row of a record about to be added; returns the record number it will get.
uint32_t DynamicBuffer::PrepareNewRecord() {
  if (mFields == nullptr) return 0;
  if (mPrepared && mNavigateByKey && mFields->get_Count() != 0) {
    // The fields still mark the prepared row, unless something moved them off the column
    // since (a full window fetched straight with FetchRows leaves them after its last row):
    // then the row is chosen again.
    const uint32_t row = (*mFields)[0]->get_RowIndex() + 1;
    if (row >= 1 && row <= mCapacity && FieldsOnRow(row)) return mWindowStart + row;
    mPrepared = false;
  }
  uint32_t row = 1;
  if (mCurrent < mRecordCount) {
    ClearWindow();
    mWindowStart = mRecordCount;
  } else if (mRecordCount != 0 && SlotForRecord(mRecordCount, true) == mCapacity) {
    // The last record sits in the last row: the new one opens the next window.
    if (!mPrepared) {
      ClearWindow();
      mWindowStart += mCapacity;
    }
  } else if (const uint32_t free = mFreeRows->NextItem(0); free != 0) {
    mFreeRows->Remove(free);
    row = free;
  } else {
    row = std::max<uint32_t>(RowOfRecord(mRecordCount + 1), 1);
  }
  MoveFieldsTo(row);
  mPrepared = true;
  return mWindowStart + row;
}

void DynamicBuffer::AppendRecord() {
  const uint32_t record = PrepareNewRecord();
  ForEachField([](I_Buffered_Field& ioField) {
    if (ioField.get_IsChanged()) {
      ioField.StoreRow();
    } else {
      ioField.SetBlank(1);
    }
  });
  ForEachField([](I_Buffered_Field& ioField) { ioField.put_IsChanged(false); });
  ++mRecordCount;
  if (record > mWindowStart) mRowsHeld = std::max(mRowsHeld, record - mWindowStart);
  mCurrent = mPosition = record;
  mLoaded = true;
  mPrepared = false;
  mPositioned = true;
}

void DynamicBuffer::UpdateRecord() {
  ForEachField([](I_Buffered_Field& ioField) {
    if (ioField.get_IsChanged()) ioField.StoreRow();
  });
  ForEachField([](I_Buffered_Field& ioField) { ioField.put_IsChanged(false); });
}

// Drops the current record from the window and the count. Its row joins the free rows, and
// the later records of the window map to the rows after it.
void DynamicBuffer::DeleteRecord() {
  const uint32_t deleted = RowOfRecord(mCurrent);
  const uint32_t count = mRecordCount;
  // The window's only record (a short last window may hold fewer rows than its capacity).
  if (RecordsHeld() == 1 || mFreeRows->get_Count() + 1 == mCapacity) {
    mFreeRows->RemoveAll();
    mRecordCount = count - std::min(count, 1u);
    if (mCurrent == count) {
      mLoaded = false;
      Last();
      return;
    }
    mCurrent = mPosition = mCurrent - std::min(mCurrent, 1u);
    if (mCurrent == 0) {
      mLoaded = false;
      First();
      return;
    }
    // The record after the deleted one now has its number: the window starts one earlier.
    mWindowStart -= std::min(mWindowStart, 1u);
    Next();
    return;
  }
  uint32_t last = mCapacity + 1;  // one past the last occupied row
  if (count <= mCapacity) {
    last = RowOfRecord(count) + 1;
  } else if (count >= mWindowStart && count - mWindowStart <= mCapacity) {
    last = (count % mCapacity == 0 ? mCapacity : count % mCapacity) + 1;
  }
  do {
    --last;
  } while (IsFree(last));
  if (deleted != 0) mFreeRows->Append(deleted);
  if (deleted == last) mPosition = --mCurrent;
  ShowRow(RowOfRecord(mCurrent));
  mRecordCount = count - std::min(count, 1u);
  mPositioned = true;
}

}  // namespace zel
