// zel::DynamicBuffer: a window of `capacity` consecutive records of a set that lives on the
// server, fetched anew with system method 8 whenever a move leaves it.
//
// Rows come from the row fetch (runtime/rows/RowFetch.h), `capacity` rows at a time. With
// navigate-by-key, 110 and 112 send the RecID of the window's last or first row instead of a
// record number. A reply with more rows than the window has room for from the row of the
// record asked for raises 0x82515 and stores nothing.
//
// The window holds records window start + 1 to window start + capacity, as far as their rows
// arrived: a short window (the end of the set) holds only the rows that came, and a move past
// them asks the server again from the last of them, never showing a row the window did not
// fill (it may still hold an earlier window's data). Deleted records leave
// free rows (a BitSet, rows 1 to capacity): a record's row is found by counting occupied rows,
// so deletions never move row data. A fetch empties the free rows.
#pragma once

#include <cstdint>

#include "platform/sets/BitSet.h"
#include "runtime/rows/RecordBuffer.h"
#include "runtime/rows/RowFetch.h"

namespace zel {

class DynamicBuffer : public RecordBuffer_Imp {
 public:
  // Fetch directions.
  static constexpr uint8_t kAbsolute = rows::kAbsolute;
  static constexpr uint8_t kFirst = rows::kFirst;
  static constexpr uint8_t kLast = rows::kLast;
  static constexpr uint8_t kNext = rows::kNext;
  static constexpr uint8_t kPrevious = rows::kPrevious;

  // inCapacity is at least 1. The list is not counted; every field gets inCapacity rows.
  DynamicBuffer(uint32_t inRecordCount, uint32_t inCapacity, smart_ptr<FieldList> inFields,
                smart_ptr<I_Connection> inConnection, uint64_t inRemoteId, bool inNavigateByKey);

  void put_Fields(smart_ptr<FieldList> inFields) override;
  uint16_t CountChangedFields(bool inMarkAll) override;
  bool First() override;
  bool Last() override;
  bool Next() override;
  bool Prev() override;
  void AppendRecord() override;
  void DeleteRecord() override;
  void UpdateRecord() override;
  uint32_t PrepareNewRecord() override;
  bool GoToRecord(uint32_t inRecord) override;
  void Invalidate() override { mLoaded = false; }
  bool get_IsPositioned() const override { return mPositioned; }

  // Fetches rows into the window from the row of inRecord on; the count that arrived (0 when
  // none). The connection's lock is held for the request and its receipt, and every level of
  // it is released while the rows are spread into the fields.
  virtual uint32_t FetchRows(uint32_t inRecord, uint8_t inDirection, uint32_t inPosition);  // 25

 protected:
  ~DynamicBuffer() override;

  // The row (1-based) that holds a record of the window, counting occupied rows; past the last
  // occupied row, the last one found (0 when there is none).
  uint32_t RowOfRecord(uint32_t inRecord) const;
  // The row for a record by its number; with inSearch, the nearest occupied row.
  uint32_t SlotForRecord(uint32_t inRecord, bool inSearch) const;
  // Rows cleared and freed, the fields on row 1, then a fetch from there; false when the set is
  // empty or nothing arrived.
  bool Refetch(uint8_t inDirection, uint32_t inPosition);
  // Spreads a row-fetch reply's rows into the window from the row of inRecord on (the lock is
  // not held); the count of rows.
  uint32_t StoreRows(I_PacketRcv& ioReply, uint32_t inRecord);
  void ClearWindow();
  bool IsFree(uint32_t inRow) const;
  // Where a key-navigated fetch goes on from: the first field's RecID at its first row, or at
  // the last row that holds a record of the window (the record shown last when none does).
  uint32_t KeyAt(bool inLastRow);
  // The records the window holds: its rows that hold one, less the free rows.
  uint32_t RecordsHeld() const;

  uint32_t mWindowStart = 0;
  smart_ptr<BitSet> mFreeRows;
  bool mLoaded = false;  // the last fetch's reply was checked and its rows (if any) stored
  bool mPrepared = false;
  bool mNavigateByKey;
  bool mPositioned = true;
  uint32_t mRowsFetched = 0;  // by the last fetch
  // Rows 1 to this were filled since the window was cleared: by a fetch or an appended record.
  uint32_t mRowsHeld = 0;
};

}  // namespace zel
