// Start-up and clean-up of the system's socket layer around the library's first start and last
// stop. POSIX sockets need neither: the start-up always succeeds here. The start-up can be
// replaced, so that the start's failure path can be exercised.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"

namespace zel::os {

// 0 when the socket layer is ready, else the Windows Sockets error number that says why.
using NetworkStartupFn = uint32_t (*)();

OSTRANA_EXPORT uint32_t NetworkStartup();
OSTRANA_EXPORT void NetworkCleanup() noexcept;

// Installs another start-up (null restores the system's); returns the one it replaces.
OSTRANA_EXPORT NetworkStartupFn ReplaceNetworkStartup(NetworkStartupFn inStartup) noexcept;

}  // namespace zel::os
