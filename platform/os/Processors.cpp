// The processor count from the C library's view of the online processors.
#include "platform/os/Processors.h"

#include <unistd.h>

namespace zel {

int GetProcessorCount() noexcept {
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  if (online < 1) return 1;
  if (online > 4096) return 4096;
  return static_cast<int>(online);
}

}  // namespace zel
