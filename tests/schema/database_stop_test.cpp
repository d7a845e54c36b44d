// The library's last stop while the application still holds a database the manager knows: the
// database is closed and let go of by the manager, and lives on for the application.
#include <gtest/gtest.h>

#include "ostrana/Client.h"
#include "platform/managers/DatabaseManager.h"
#include "platform/strings/String.h"
#include "runtime/connection/StartStop.h"
#include "tests/schema/database_fixture.h"

namespace zel::test {
namespace {

using D = OC_Gen_Database;

class DatabaseStop : public DatabaseTest {
 protected:
  void SetUp() override {
    // The tests' own Strings outlive the stop: they count as one more user of the factory.
    ++String::sFactoryConsumersCount;
    ASSERT_EQ(GetStartCount(), 0);
    ASSERT_EQ(oclient::OstranaInitC(0), 1u);
    Start();
  }
  void TearDown() override {
    while (GetStartCount() > 0) oclient::OstranaShutDownC();
    DatabaseTest::TearDown();
    --String::sFactoryConsumersCount;
  }
};

TEST_F(DatabaseStop, TheLastStopClosesAndLetsGoOfADatabaseTheApplicationStillHolds) {
  DatabaseManager* manager = DatabaseManager::get_DatabaseManager();
  smart_ptr<CreatedDatabase> database = NewDatabase();
  I_Database* registered = database.get();
  ASSERT_TRUE(manager->Contains(registered));
  EXPECT_EQ(database->RefCountValue(), 2u);  // the application's and the manager's
  mMethods.OnEmpty(kDatabase, D::kOpen);
  mMethods.OnEmpty(kDatabase, D::kClose);
  database->Open();

  oclient::OstranaShutDownC();
  EXPECT_EQ(GetStartCount(), 0);
  EXPECT_FALSE(manager->Contains(registered));
  EXPECT_EQ(database->RefCountValue(), 1u);
  EXPECT_EQ(Commands(kDatabase), (std::vector<uint32_t>{D::kOpen, D::kClose}));
  // Still a whole database: closed, its caches there, its calls answered.
  EXPECT_FALSE(database->get_IsOpen());
  EXPECT_NE(database->get_Tables(), nullptr);
  mMethods.On(kDatabase, D::kGetTableCount,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(4); });
  EXPECT_EQ(database->get_TableCount(), 4u);
  database.reset();
}

TEST_F(DatabaseStop, ADatabaseOnlyTheManagerHeldGoesAtTheLastStop) {
  DatabaseManager* manager = DatabaseManager::get_DatabaseManager();
  NewDatabase();  // the application lets go at once
  ASSERT_EQ(manager->get_Count(), 1u);
  oclient::OstranaShutDownC();
  EXPECT_EQ(manager->get_Count(), 0u);
  // Never opened by this proxy: nothing was sent to close it.
  EXPECT_TRUE(Commands(kDatabase).empty());
}

}  // namespace
}  // namespace zel::test
