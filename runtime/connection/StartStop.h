// The process-wide state of start and stop that the rest of the library reads: the start count
// and the packet cache.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"

namespace zel {

class OC_Cache;

// Starts not yet stopped (0 when the library is not started).
OSTRANA_EXPORT int32_t GetStartCount();

// The process-wide packet cache; null when the library was started with a budget of 0, or is
// not started.
OSTRANA_EXPORT OC_Cache* GetPacketCache() noexcept;

// The two ends of the packet cache's life, run by the first start (for a budget above 0) and
// by the last stop (PacketCacheLifetime.cpp).
OC_Cache* MakePacketCache(uint32_t inBudget) noexcept;
void DeletePacketCache(OC_Cache* inCache) noexcept;

}  // namespace zel
