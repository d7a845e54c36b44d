// POSIX sockets are ready in every process: the system's start-up has nothing to do.
#include "platform/os/NetworkStartup.h"

#include <atomic>

namespace zel::os {

namespace {

uint32_t SystemStartup() { return 0; }

std::atomic<NetworkStartupFn> gStartup{&SystemStartup};

}  // namespace

uint32_t NetworkStartup() { return gStartup.load()(); }

void NetworkCleanup() noexcept {}

NetworkStartupFn ReplaceNetworkStartup(NetworkStartupFn inStartup) noexcept {
  return gStartup.exchange(inStartup != nullptr ? inStartup : &SystemStartup);
}

}  // namespace zel::os
