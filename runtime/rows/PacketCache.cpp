// The packet cache: lookups, misses fetched from the server, eviction and dropping.
#include "runtime/rows/PacketCache.h"

#include <utility>

#include "runtime/errors/Errors.h"
#include "runtime/rows/RowFetch.h"

namespace zel {

// Answers single-row fetches from memory, and on a miss fetches the reply and keeps it. Two
// structures describe the same entries and must change together: mRecency owns them, newest first,
// and mBuffers finds an entry's list iterator by buffer and record. mFree is the budget less the
// frame lengths of the listed entries. The public methods that touch this state take mLock;
// MakeRoom and Remove rely on their caller holding it.
CachedPacket::CachedPacket(std::shared_ptr<PacketRcv> inPacket, const void* inBuffer,
                           uint32_t inRecord)
    : mPacket(std::move(inPacket)), mBuffer(inBuffer), mRecord(inRecord) {}

CachedPacket::~CachedPacket() = default;

OC_Cache::OC_Cache(uint32_t inBudget) : mBudget(inBudget), mFree(inBudget) {}

OC_Cache::~OC_Cache() = default;

// Uses no cache state, so CachedBuffer can work out the same key itself. An absolute position of 4
// gives record 5, which a miss then requests as position 4.
uint32_t OC_Cache::WantedRecord(uint32_t inRecordCount, uint32_t inCurrentRecord,
                                uint8_t inDirection, uint32_t inPosition) {
  switch (inDirection) {
    case rows::kAbsolute: return inPosition + 1;
    case rows::kFirst: return 1;
    case rows::kLast: return inRecordCount;
    case rows::kNext: return inCurrentRecord + 1;
    case rows::kPrevious: return inCurrentRecord - 1;
    default: return inPosition;
  }
}

std::shared_ptr<PacketRcv> OC_Cache::GetPacket(smart_ptr<I_Connection> inConnection,
                                               smart_ptr<I_IStream> inInput,
                                               smart_ptr<I_OStream> inOutput,
                                               const void* inBuffer, uint64_t inRemoteId,
                                               uint32_t inRecordCount, uint32_t inCurrentRecord,
                                               uint8_t inDirection, uint32_t inPosition) {
  const uint32_t wanted = WantedRecord(inRecordCount, inCurrentRecord, inDirection, inPosition);
  MutexLock hold(mLock);  // to the end, the miss's exchange included
  Records& records = mBuffers[inBuffer];
  if (const auto hit = records.find(wanted); hit != records.end()) {
    // Splicing relinks the node without copying it, so the iterator stored in the map stays valid.
    mRecency.splice(mRecency.begin(), mRecency, hit->second);
    // The packet is shared, and its last reader left the read position wherever it stopped.
    hit->second->mPacket->RestorePosition();
    return hit->second->mPacket;
  }
  // The connection's lock is held for the exchange alone; the cache lock stays held.
  std::shared_ptr<PacketRcv> packet =
      rows::FetchRowReply(*inConnection, inInput.get(), inOutput.get(), inRemoteId,
                          rows::kAbsolute, wanted - 1, 1);
  const uint32_t length = packet->get_Length();
  if (length >= mBudget) return packet;  // the caller's alone
  packet->SavePosition();
  // Room comes first: mFree is unsigned and would wrap if the length were taken off too early.
  MakeRoom(length);
  mFree -= length;
  mRecency.emplace_front(packet, inBuffer, wanted);
  records.emplace(wanted, mRecency.begin());
  return packet;
}

// With a budget of 100, a newest entry of 60 and an older one of 30, a frame of 50 evicts the 30,
// finds only 40 free and throws; the eviction stands. An empty cache never enters the loop, since
// GetPacket passes only lengths below the budget.
void OC_Cache::MakeRoom(uint32_t inBytes) {
  while (mFree < inBytes) {
    // The newest entry is the only one left: it is not given up for the new frame.
    if (mRecency.size() <= 1) throw xInsufficientError(err::kCacheFull);
    const auto oldest = std::prev(mRecency.end());
    Remove(oldest);
  }
}

void OC_Cache::Remove(Recency::iterator inEntry) {
  mFree += inEntry->mPacket->get_Length();
  const auto records = mBuffers.find(inEntry->mBuffer);
  // The buffer's map stays even when emptied: GetPacket holds a reference to it across MakeRoom.
  if (records != mBuffers.end()) records->second.erase(inEntry->mRecord);
  mRecency.erase(inEntry);
}

void OC_Cache::DropBuffer(const void* inBuffer) {
  MutexLock hold(mLock);
  const auto records = mBuffers.find(inBuffer);
  if (records == mBuffers.end()) return;
  // Remove would erase from the map this loop is walking, so the entries are taken off the list
  // here and the map goes whole afterwards.
  for (const auto& [record, entry] : records->second) {
    mFree += entry->mPacket->get_Length();
    mRecency.erase(entry);
  }
  mBuffers.erase(records);
}

void OC_Cache::DropRecord(const void* inBuffer, uint32_t inRecord) {
  MutexLock hold(mLock);
  const auto records = mBuffers.find(inBuffer);
  if (records == mBuffers.end()) return;
  if (const auto entry = records->second.find(inRecord); entry != records->second.end()) {
    Remove(entry->second);
  }
}

void OC_Cache::DropRecordsFrom(const void* inBuffer, uint32_t inRecord) {
  MutexLock hold(mLock);
  const auto records = mBuffers.find(inBuffer);
  if (records == mBuffers.end()) return;
  while (true) {
    // Searched afresh each time because Remove erases the map node just found. With records 3, 5
    // and 8 held, dropping from 5 leaves only 3.
    const auto entry = records->second.lower_bound(inRecord);
    if (entry == records->second.end()) break;
    Remove(entry->second);
  }
}

uint32_t OC_Cache::get_Free() {
  MutexLock hold(mLock);
  return mFree;
}

uint32_t OC_Cache::get_EntryCount() {
  MutexLock hold(mLock);
  return static_cast<uint32_t>(mRecency.size());
}

}  // namespace zel
