// zel::OC_Cache: the process-wide cache of the server's replies to single-row fetches, so that
// a cursor moving back and forth one row at a time gets rows it has seen without asking again.
//
// Entries are whole reply packets, keyed by the record buffer that fetched them and the record
// number (two connections can use the same remote handle, and one must never be served the
// other's rows), held under a byte budget (each entry counts its frame length) with the least
// recently used evicted first. A frame of at least the budget is never kept. When room for a
// new frame could only be made by evicting the newest entry, 0x53503 is raised.
//
// Lock order: the cache lock first, then a connection's lock; the cache lock is held across a
// miss's exchange with the server, so misses of the whole process run one at a time.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>

#include "platform/core/Export.h"
#include "platform/core/Mutex.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/streams/Stream.h"
#include "runtime/packets/PacketRcv.h"

namespace zel {

class I_Connection;

// One cached reply: the packet, shared with readers that still read it after its eviction.
class CachedPacket {
 public:
  CachedPacket(std::shared_ptr<PacketRcv> inPacket, const void* inBuffer, uint32_t inRecord);
  virtual ~CachedPacket();

  std::shared_ptr<PacketRcv> mPacket;
  const void* mBuffer;
  uint32_t mRecord;
};

class OC_Cache : noncopyable {
 public:
  explicit OC_Cache(uint32_t inBudget);
  ~OC_Cache();

  // The reply that carries the wanted row, read position at its first parameter (the bool
  // that says whether rows follow). The record wanted: 100 position + 1; 102 the first; 108
  // the last (inRecordCount); 110 inCurrentRecord + 1; 112 inCurrentRecord − 1; any other
  // direction the position itself. A miss asks the server for that one row (system method 8,
  // direction 100) on the buffer's remote handle. The packet stays alive as long as the caller
  // holds it, whatever the cache does meanwhile.
  std::shared_ptr<PacketRcv> GetPacket(smart_ptr<I_Connection> inConnection,
                                       smart_ptr<I_IStream> inInput,
                                       smart_ptr<I_OStream> inOutput, const void* inBuffer,
                                       uint64_t inRemoteId, uint32_t inRecordCount,
                                       uint32_t inCurrentRecord, uint8_t inDirection,
                                       uint32_t inPosition);

  void DropBuffer(const void* inBuffer);
  void DropRecord(const void* inBuffer, uint32_t inRecord);
  void DropRecordsFrom(const void* inBuffer, uint32_t inRecord);
  // The record a fetch in that direction asks for: the key of its entry.
  static uint32_t WantedRecord(uint32_t inRecordCount, uint32_t inCurrentRecord,
                               uint8_t inDirection, uint32_t inPosition);

  uint32_t get_Budget() const { return mBudget; }
  // Bytes of the budget not used by entries.
  uint32_t get_Free();
  uint32_t get_EntryCount();

 private:
  using Recency = std::list<CachedPacket>;  // newest first
  using Records = std::map<uint32_t, Recency::iterator>;

  // Makes room for inBytes by evicting the oldest entries; raises 0x53503 rather than evict
  // the newest.
  void MakeRoom(uint32_t inBytes);
  void Remove(Recency::iterator inEntry);

  Thread_Mutex_Win mLock;
  const uint32_t mBudget;
  uint32_t mFree;
  std::map<const void*, Records> mBuffers;
  Recency mRecency;
};

// The process-wide packet cache; null when the library was started with a budget of 0, or is
// not started.
OC_Cache* GetPacketCache() noexcept;

// The two ends of the process-wide cache's life, run by the first start (for a budget above 0)
// and by the last stop.
void StartPacketCache(uint32_t inBudget) noexcept;
void StopPacketCache() noexcept;

}  // namespace zel
