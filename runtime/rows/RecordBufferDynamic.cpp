// zel::DynamicBuffer: construction, the row fetch, and finding the row of a record.
#include "runtime/rows/RecordBufferDynamic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/connection/I_Connection.h"
#include "platform/values/I_Value.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/rows/RowFetch.h"

namespace zel {

DynamicBuffer::DynamicBuffer(uint32_t inRecordCount, uint32_t inCapacity,
                             smart_ptr<FieldList> inFields, smart_ptr<I_Connection> inConnection,
                             uint64_t inRemoteId, bool inNavigateByKey)
    : RecordBuffer_Imp(inCapacity, inFields.get(), inRecordCount, std::move(inConnection),
                       inRemoteId),
      mFreeRows(new BitSet(inCapacity)),
      mNavigateByKey(inNavigateByKey) {
  // Windows are computed by dividing by the capacity: a buffer needs room for one row.
  if (inCapacity == 0) throw xFeatureError(err::kFeature, "inCapacity == 0");
  AllocateFieldRows();
}

DynamicBuffer::~DynamicBuffer() = default;

bool DynamicBuffer::IsFree(uint32_t inRow) const {
  return inRow >= 1 && inRow <= mCapacity && mFreeRows->Include(inRow);
}

uint32_t DynamicBuffer::RowOfRecord(uint32_t inRecord) const {
  if (mCapacity == 0) return 0;
  if (inRecord < mWindowStart) {
    const uint32_t row = inRecord % mCapacity;
    return row == 0 ? mCapacity : row;
  }
  uint32_t wanted = (inRecord - mWindowStart) % mCapacity;
  if (wanted == 0) wanted = mCapacity;
  if (mFreeRows->get_IsEmpty()) return wanted;  // no deletion since the fetch: row k is record k
  uint32_t found = 0;
  for (uint32_t row = 1; row <= mCapacity; ++row) {
    if (IsFree(row)) continue;
    found = row;
    if (--wanted == 0) break;
  }
  return found;
}

uint32_t DynamicBuffer::SlotForRecord(uint32_t inRecord, bool inSearch) const {
  if (mCapacity == 0) return 0;
  uint32_t row = inRecord % mCapacity;
  if (row == 0) row = mCapacity;
  if (!inSearch) return row;
  while (row <= mCapacity && IsFree(row)) ++row;
  if (row > mCapacity) {
    row = mCapacity - 1;
    while (row != 0 && IsFree(row)) --row;
  }
  return row;
}

uint32_t DynamicBuffer::FetchRows(uint32_t inRecord, uint8_t inDirection, uint32_t inPosition) {
  RequireConnection();
  mRowsFetched = 0;
  // Until the reply has been checked and its rows stored, the window holds nothing to show.
  mLoaded = false;
  // Other callers may use the connection while the rows are spread.
  rows::FetchRowReply(*Connection(), InputStream(), OutputStream(), get_RemoteID(), inDirection,
                      inPosition, mCapacity,
                      [&](PacketRcv& ioReply) { mRowsFetched = StoreRows(ioReply, inRecord); });
  mLoaded = true;
  return mRowsFetched;
}

uint32_t DynamicBuffer::StoreRows(I_PacketRcv& ioReply, uint32_t inRecord) {
  if (!ioReply.ReadBool()) return 0;
  const uint32_t first = SlotForRecord(inRecord, false);
  const uint32_t count = ioReply.ReadU32();
  if (count > mCapacity - (first - 1)) {
    const std::string message = std::to_string(count) + " rows for a window of " +
                                std::to_string(mCapacity - (first - 1));
    throw xConnectionError(err::kMalformedFrame, String(message.c_str()), nullptr);
  }
  MoveFieldsTo(first);
  try {
    for (uint32_t i = 0; i < count; ++i) ReadRecord(&ioReply);
  } catch (...) {
    // A record cut short leaves the fields read so far one row on, perhaps past the column:
    // all of them go back inside it before the error passes, so no later store lands outside.
    MoveFieldsTo(first);
    throw;
  }
  if (count != 0) mRowsHeld = std::max(mRowsHeld, first - 1 + count);
  return count;
}

void DynamicBuffer::ClearWindow() {
  for (uint32_t row = 1; row <= mCapacity; ++row) {
    ForEachField([&](I_Buffered_Field& ioField) { ioField.ClearRow(row); });
  }
  mFreeRows->RemoveAll();
  mRowsHeld = 0;
}

bool DynamicBuffer::Refetch(uint8_t inDirection, uint32_t inPosition) {
  ClearWindow();
  MoveFieldsTo(1);
  if (mRecordCount == 0) return false;
  return FetchRows(1, inDirection, inPosition) >= 1;
}

uint32_t DynamicBuffer::RecordsHeld() const {
  const uint32_t free = mFreeRows->get_Count();
  return mRowsHeld > free ? mRowsHeld - free : 0;
}

uint32_t DynamicBuffer::KeyAt(bool inLastRow) {
  I_Buffered_Field& key = *(*mFields)[0];
  if (inLastRow) {
    // The column's last row may hold what an earlier window left there: the key is read from
    // the row of the window's last record.
    // A window that holds no record leaves the key of the record shown last.
    if (const uint32_t held = RecordsHeld(); held != 0) {
      const uint32_t row = RowOfRecord(mWindowStart + held);
      if (row == 0) return 0;
      key.GoToRow(row - 1);
      key.LoadRow();
    }
  } else {
    key.FirstRow();
  }
  const smart_ptr<I_Value> value = key.get_Value();
  return value ? value->get_ULong() : 0;
}

}  // namespace zel
