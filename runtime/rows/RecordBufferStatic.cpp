// zel::StaticBuffer's moves: all within the rows it holds.
#include "runtime/rows/RecordBufferStatic.h"

#include <utility>

namespace zel {

StaticBuffer::StaticBuffer(uint32_t inRecordCount, smart_ptr<FieldList> inFields,
                           smart_ptr<I_Connection> inConnection, uint64_t inRemoteId)
    : RecordBuffer_Imp(inRecordCount, inFields.get(), inRecordCount, std::move(inConnection),
                       inRemoteId) {
  AllocateFieldRows();
}

StaticBuffer::~StaticBuffer() = default;

bool StaticBuffer::First() {
  if (mCapacity == 0) return false;
  mCurrent = mPosition = 1;
  ShowRow(1);
  return true;
}

bool StaticBuffer::Last() {
  if (mRecordCount == 0) return false;
  mCurrent = mPosition = mRecordCount;
  ShowRow(mCurrent);
  return true;
}

// At the last record the position passes it (end of file) and the record stays.
bool StaticBuffer::Next() {
  if (mPosition <= mRecordCount) ++mPosition;
  if (mCurrent >= mRecordCount) return false;
  ShowRow(++mCurrent);
  return true;
}

bool StaticBuffer::Prev() {
  if (mPosition > 0) --mPosition;
  if (mCurrent < 2) return false;
  ShowRow(--mCurrent);
  return true;
}

bool StaticBuffer::GoToRecord(uint32_t inRecord) {
  if (inRecord < 1 || inRecord > mRecordCount) {
    mPosition = 0;
    return false;
  }
  mCurrent = mPosition = inRecord;
  ShowRow(inRecord);
  return true;
}

}  // namespace zel
