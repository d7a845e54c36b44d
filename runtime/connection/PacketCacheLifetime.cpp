// The process-wide packet cache's two ends of life. The cache itself comes with the record
// buffers that read through it; until then a start makes none, whatever its budget.
#include "runtime/connection/StartStop.h"

namespace zel {

OC_Cache* MakePacketCache(uint32_t /*inBudget*/) noexcept { return nullptr; }

void DeletePacketCache(OC_Cache* /*inCache*/) noexcept {}

}  // namespace zel
