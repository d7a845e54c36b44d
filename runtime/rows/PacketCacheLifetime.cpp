// The process-wide packet cache and its two ends of life, run by the first start (for a budget
// above 0) and by the last stop.
#include <atomic>
#include <new>

#include "runtime/rows/PacketCache.h"

namespace zel {

namespace {

std::atomic<OC_Cache*> gPacketCache{nullptr};

}  // namespace

OC_Cache* GetPacketCache() noexcept { return gPacketCache.load(); }

// A cache that cannot be had leaves the library without one: record buffers then fetch
// straight from the server.
void StartPacketCache(uint32_t inBudget) noexcept {
  gPacketCache.store(new (std::nothrow) OC_Cache(inBudget));
}

void StopPacketCache() noexcept { delete gPacketCache.exchange(nullptr); }

}  // namespace zel
