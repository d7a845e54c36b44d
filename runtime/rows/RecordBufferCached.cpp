// zel::CachedBuffer: the window of one row, filled from the packet cache.
#include "runtime/rows/RecordBufferCached.h"

#include <utility>

#include "platform/core/Mutex.h"
#include "runtime/rows/PacketCache.h"

namespace zel {

CachedBuffer::CachedBuffer(uint32_t inRecordCount, smart_ptr<FieldList> inFields,
                           smart_ptr<I_Connection> inConnection, uint64_t inRemoteId,
                           bool inNavigateByKey)
    : DynamicBuffer(inRecordCount, 1, std::move(inFields), std::move(inConnection), inRemoteId,
                    inNavigateByKey) {}

CachedBuffer::~CachedBuffer() {
  if (OC_Cache* cache = GetPacketCache()) cache->DropBuffer(this);
}

// Later records shift down: every entry from the current record on is stale.
void CachedBuffer::DeleteRecord() {
  if (OC_Cache* cache = GetPacketCache()) cache->DropRecordsFrom(this, mCurrent);
  DynamicBuffer::DeleteRecord();
}

void CachedBuffer::UpdateRecord() {
  if (OC_Cache* cache = GetPacketCache()) cache->DropRecord(this, mCurrent);
  DynamicBuffer::UpdateRecord();
}

void CachedBuffer::Invalidate() {
  if (OC_Cache* cache = GetPacketCache()) cache->DropBuffer(this);
  mLoaded = false;
}

uint32_t CachedBuffer::FetchRows(uint32_t inRecord, uint8_t inDirection, uint32_t inPosition) {
  OC_Cache* cache = GetPacketCache();
  if (cache == nullptr) return DynamicBuffer::FetchRows(inRecord, inDirection, inPosition);
  RequireConnection();
  mRowsFetched = 0;
  mLoaded = false;  // until the reply's rows are stored
  const uint32_t wanted = OC_Cache::WantedRecord(mRecordCount, mCurrent, inDirection, inPosition);
  // Both streams are taken in one hold of the connection lock, which is given back before the
  // cache's lock is taken: the cache's comes first in the lock order.
  smart_ptr<I_IStream> input;
  smart_ptr<I_OStream> output;
  {
    MutexLock hold(*Connection()->get_Mutex());
    input = Connection()->get_InputStream();
    output = Connection()->get_OutputStream();
  }
  const std::shared_ptr<PacketRcv> reply =
      cache->GetPacket(get_Connection(), std::move(input), std::move(output), this, get_RemoteID(),
                       mRecordCount, mCurrent, inDirection, inPosition);
  try {
    mRowsFetched = StoreRows(*reply, inRecord);
    mLoaded = true;
    return mRowsFetched;
  } catch (...) {
    cache->DropRecord(this, wanted);  // a reply that cannot be read is not served again
    throw;
  }
}

}  // namespace zel
