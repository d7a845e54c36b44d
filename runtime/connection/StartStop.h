// The process-wide state of start and stop that the rest of the library reads: the start count.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"

namespace zel {

// Starts not yet stopped (0 when the library is not started).
int32_t GetStartCount();

}  // namespace zel
