// zel::oclient::OstranaInitC and OstranaShutDownC: the start count under sInitLock, and what the
// first start sets up and the last stop takes down.
#include "ostrana/Client.h"
#include "platform/managers/DatabaseManager.h"
#include "platform/managers/ProjectManager.h"
#include "platform/os/ErrorCodes.h"
#include "platform/os/Locale.h"
#include "platform/os/NetworkStartup.h"
#include "platform/os/Processors.h"
#include "platform/runtime/Init.h"
#include "platform/threads/ThreadPool.h"
#include "platform/values/ValueFactory.h"
#include "runtime/locks/ProcessLocks.h"
#include "runtime/connection/StartStop.h"
#include "runtime/rows/PacketCache.h"

#include <atomic>
#include <exception>
#include <utility>

namespace zel {

namespace {

int32_t gStartCount = 0;    // guarded by sInitLock; never below 0
uint32_t gCacheBudget = 0;  // the first start's argument

// First start, after the socket layer: the runtime, the cache, the standard values, the string
// factory's consumer count and the thread pool. A cache or pool that cannot be made stays absent.
void SetUp() {
  Init_OstranaDlls(true);
  if (gCacheBudget != 0) StartPacketCache(gCacheBudget);
  internal::RegisterStandardValues();
  ++String::sFactoryConsumersCount;
  if (gpThreadPool == nullptr) {
    try {
      gpThreadPool = new ThreadPool(2 * GetProcessorCount());
    } catch (const std::exception&) {
      // No threads could be had: the library works without its pool.
    }
  }
}

// Last stop: everything SetUp made, and the databases and projects the managers know.
void TakeDown() noexcept {
  delete std::exchange(gpThreadPool, nullptr);
  DatabaseManager::get_DatabaseManager()->Destroy_Databases(true);
  osql::ProjectManager::get_ProjectManager()->Destroy_Projects(true);
  StopPacketCache();
  if (--String::sFactoryConsumersCount == 0) String::sFactory = nullptr;
  os::NetworkCleanup();
}

}  // namespace

int32_t GetStartCount() {
  MutexLock hold(sInitLock());
  return gStartCount;
}

}  // namespace zel

namespace zel::oclient {

uint32_t OstranaInitC(uint32_t inCacheBudget) {
  MutexLock hold(sInitLock());
  if (gStartCount == 0) {
    gCacheBudget = inCacheBudget;
    if (const uint32_t error = os::NetworkStartup(); error != 0) {
      os::WSASetLastError(static_cast<int>(error));
      return 0;
    }
    SetUp();
  }
  // Every start: the library's numbers are read and written the "C" way from here on.
  os::SetNumericLocaleC();
  return static_cast<uint32_t>(++gStartCount);
}

void OstranaShutDownC() {
  MutexLock hold(sInitLock());
  if (gStartCount == 0) return;  // a stop without a start: the next start still sets up
  if (--gStartCount == 0) TakeDown();
}

}  // namespace zel::oclient
