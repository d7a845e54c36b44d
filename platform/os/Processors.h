// zel::GetProcessorCount: how many processors the system offers to this process.
#pragma once

#include "platform/core/Export.h"

namespace zel {

// The processors online, at least 1.
OSTRANA_EXPORT int GetProcessorCount() noexcept;

}  // namespace zel
