// Library start and stop: the start count, what the first start sets up and the last stop takes
// down, the numeric locale of every start, and the failure of the socket layer's start-up.
#include <gtest/gtest.h>

#include <clocale>

#include "ostrana/Client.h"
#include "platform/core/RefCount.h"
#include "platform/core/SmartPtr.h"
#include "platform/managers/DatabaseManager.h"
#include "platform/os/ErrorCodes.h"
#include "platform/os/NetworkStartup.h"
#include "platform/os/Processors.h"
#include "platform/threads/ThreadPool.h"
#include "runtime/connection/StartStop.h"
#include "runtime/rows/PacketCache.h"

namespace zel {
namespace {

using oclient::OstranaInitC;
using oclient::OstranaShutDownC;

int sDestroyed = 0;

class Database final : public I_Unknown {
 public:
  static constexpr INTERFACE_ITEM sInterfaces[] = {{0, nullptr}};
  ~Database() override { ++sDestroyed; }
  ZEL_COUNTED_OBJECT(Database)
};

constexpr uint32_t kWSASYSNOTREADY = 10091;
uint32_t FailingStartup() { return kWSASYSNOTREADY; }

// Every test starts and ends with the library stopped.
class StartStop : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(GetStartCount(), 0); }
  void TearDown() override {
    os::ReplaceNetworkStartup(nullptr);
    while (GetStartCount() > 0) OstranaShutDownC();
  }
};

TEST_F(StartStop, StartsCountUpAndOnlyTheLastStopTakesEverythingDown) {
  EXPECT_EQ(OstranaInitC(0), 1u);
  ThreadPool* pool = gpThreadPool;
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->get_ThreadCount(), 2 * GetProcessorCount());
  EXPECT_EQ(OstranaInitC(4096), 2u);
  EXPECT_EQ(gpThreadPool, pool);  // the second start sets nothing up again

  sDestroyed = 0;
  DatabaseManager::get_DatabaseManager()->Register(new Database);
  OstranaShutDownC();
  EXPECT_EQ(GetStartCount(), 1);
  EXPECT_EQ(gpThreadPool, pool);
  EXPECT_EQ(sDestroyed, 0);

  OstranaShutDownC();
  EXPECT_EQ(GetStartCount(), 0);
  EXPECT_EQ(gpThreadPool, nullptr);
  EXPECT_EQ(sDestroyed, 1);  // the databases the manager knew
  EXPECT_EQ(GetPacketCache(), nullptr);
}

TEST_F(StartStop, AStopWithoutAStartDoesNothingAndTheNextStartSetsUp) {
  OstranaShutDownC();
  OstranaShutDownC();
  EXPECT_EQ(GetStartCount(), 0);
  EXPECT_EQ(OstranaInitC(0), 1u);
  EXPECT_NE(gpThreadPool, nullptr);
  OstranaShutDownC();
  EXPECT_EQ(gpThreadPool, nullptr);
}

TEST_F(StartStop, AStartAfterACompleteStopSetsEverythingUpAgain) {
  EXPECT_EQ(OstranaInitC(0), 1u);
  OstranaShutDownC();
  EXPECT_EQ(OstranaInitC(0), 1u);
  EXPECT_NE(gpThreadPool, nullptr);
}

TEST_F(StartStop, EveryStartLeavesTheNumericLocaleAtC) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
  OstranaInitC(0);
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
  OstranaInitC(0);  // a later start too, though it sets nothing else up
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST_F(StartStop, AFailingSocketLayerGivesZeroWithTheLastErrorAndSetsNothingUp) {
  os::ReplaceNetworkStartup(&FailingStartup);
  os::WSASetLastError(0);
  EXPECT_EQ(OstranaInitC(0), 0u);
  EXPECT_EQ(os::WSAGetLastError(), static_cast<int>(kWSASYSNOTREADY));
  EXPECT_EQ(GetStartCount(), 0);
  EXPECT_EQ(gpThreadPool, nullptr);

  os::ReplaceNetworkStartup(nullptr);
  EXPECT_EQ(OstranaInitC(0), 1u);
}

}  // namespace
}  // namespace zel
