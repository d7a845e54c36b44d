// The process-wide packet cache's two ends of life, run by the first start (for a budget above
// 0) and by the last stop.
#include <new>

#include "runtime/connection/StartStop.h"
#include "runtime/packets/PacketCache.h"

namespace zel {

// A cache that cannot be had leaves the library without one: record buffers then fetch
// straight from the server.
OC_Cache* MakePacketCache(uint32_t inBudget) noexcept { return new (std::nothrow) OC_Cache(inBudget); }

void DeletePacketCache(OC_Cache* inCache) noexcept { delete inCache; }

}  // namespace zel
