// zel::DynamicBuffer's moves: inside the window without a request, else a new window.
//
// Where the server sends fewer rows than a full window, the window start is worked out from
// the rows that arrived, so that it never runs below 0 and the current record sits on the row
// that holds it.
#include <algorithm>

#include "runtime/rows/RecordBufferDynamic.h"

namespace zel {

bool DynamicBuffer::First() {
  if (mRecordCount == 0) return false;
  // The window already holds the first rows and nothing has moved yet.
  const bool shown = mLoaded && mCurrent == 0 && mWindowStart == 0 && mRowsFetched > 0;
  if (!shown) {
    if (!Refetch(kFirst, 0)) return false;
    mWindowStart = 0;
  }
  mCurrent = mPosition = 1;
  ShowRow(RowOfRecord(1));
  mPositioned = true;
  return true;
}

bool DynamicBuffer::Last() {
  if (mRecordCount == 0) return false;
  uint32_t tail = mRecordCount % mCapacity;
  if (tail == 0) tail = mCapacity;
  if (!Refetch(kLast, tail)) return false;
  mWindowStart = mRecordCount - std::min(mRowsFetched, mRecordCount);
  mCurrent = mPosition = get_RecordCount();
  ShowRow(RowOfRecord(mCurrent));
  mPositioned = true;
  return true;
}

bool DynamicBuffer::Next() {
  if (!mLoaded) return false;
  if (mPosition <= mRecordCount) ++mPosition;
  const uint32_t next = mCurrent + 1;
  const uint32_t held = RecordsHeld();
  if (next <= mWindowStart + held) {
    mCurrent = mPosition = next;
    ShowRow(RowOfRecord(next));
    mPositioned = true;
    return true;
  }
  if (mFields == nullptr || mFields->get_Count() == 0) return false;
  // The rows after the window's last record; a window that a fetch left empty goes on from the
  // record shown last.
  const uint32_t last = held != 0 ? mWindowStart + held : mCurrent;
  const uint32_t from = mNavigateByKey ? KeyAt(true) : last;
  if (!Refetch(kNext, from)) return false;  // the position keeps its step
  // The rows that arrived are the records after the window's last one.
  mWindowStart = last;
  const uint32_t row = next - std::min(next, last);
  if (row == 0 || row > mRowsHeld) return false;
  mCurrent = mPosition = next;
  ShowRow(row);
  mPositioned = true;
  return true;
}

bool DynamicBuffer::Prev() {
  if (!mLoaded) return false;
  if (mPosition > 0) --mPosition;
  if (mCurrent < 2) return false;
  const uint32_t previous = mCurrent - 1;
  if (previous > mWindowStart) {
    mCurrent = mPosition = previous;
    ShowRow(RowOfRecord(previous));
    mPositioned = true;
    return true;
  }
  if (mFields == nullptr || mFields->get_Count() == 0) return false;
  const uint32_t from = mNavigateByKey ? KeyAt(false) : mCurrent;
  if (!Refetch(kPrevious, from)) return false;
  // The rows that arrived are the records just before the current one, the last in the last
  // row that arrived.
  const uint32_t rows = std::min(mRowsFetched, previous);
  mWindowStart = previous - rows;
  mCurrent = mPosition = previous;
  ShowRow(rows);
  mPositioned = true;
  return true;
}

// The window is always fetched anew, even when it already holds the record; what lies beyond
// the set is the server's to say (no rows: false, and the current record stays).
bool DynamicBuffer::GoToRecord(uint32_t inRecord) {
  if (inRecord == 0) return false;
  mPositioned = false;
  const uint32_t start = inRecord - std::min(RowOfRecord(inRecord), inRecord);
  if (!Refetch(kAbsolute, start)) return false;
  mWindowStart = start;
  // The rows came, but not as far as the record's: the set ends before it.
  if (inRecord - start > RecordsHeld()) return false;
  ShowRow(RowOfRecord(inRecord));
  mCurrent = mPosition = inRecord;
  mPositioned = true;
  return true;
}

}  // namespace zel
