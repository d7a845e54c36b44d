// The managers hold one reference per known object and let go of all of them at once.
#include <gtest/gtest.h>

#include "platform/core/RefCount.h"
#include "platform/core/SmartPtr.h"
#include "platform/managers/DatabaseManager.h"
#include "platform/managers/ProjectManager.h"

namespace zel {
namespace {

int sDestroyed = 0;

class Tracked final : public I_Unknown {
 public:
  static constexpr INTERFACE_ITEM sInterfaces[] = {{0, nullptr}};
  explicit Tracked(ObjectList* inRegisterOnDestroy = nullptr) : mList(inRegisterOnDestroy) {}
  ~Tracked() override {
    ++sDestroyed;
    if (mList != nullptr) mList->Register(new Tracked);  // a destructor that makes another
  }
  ZEL_COUNTED_OBJECT(Tracked)

 private:
  ObjectList* mList;
};

TEST(Managers, DestroyAllLetsGoOfEveryObjectTheManagerKnows) {
  sDestroyed = 0;
  DatabaseManager* databases = DatabaseManager::get_DatabaseManager();
  EXPECT_EQ(databases, DatabaseManager::get_DatabaseManager());
  smart_ptr<Tracked> kept(new Tracked);
  databases->Register(kept.get());
  databases->Register(kept.get());  // known already: no second reference
  EXPECT_EQ(kept->RefCountValue(), 2u);
  databases->Register(new Tracked);  // the manager's reference is the only one
  databases->Register(new Tracked(databases));
  databases->Register(nullptr);
  EXPECT_EQ(databases->get_Count(), 3u);

  databases->Destroy_Databases(true);
  EXPECT_EQ(databases->get_Count(), 0u);
  EXPECT_EQ(sDestroyed, 3);  // two of the first round and the one made by a destructor
  EXPECT_EQ(kept->RefCountValue(), 1u);
}

TEST(Managers, TheDatabaseManagerLetsGoOfADatabaseItHeldOnly) {
  DatabaseManager* databases = DatabaseManager::get_DatabaseManager();
  smart_ptr<Tracked> database(new Tracked);
  EXPECT_FALSE(databases->UnRegisterDatabase(database.get()));  // never registered: kept
  EXPECT_EQ(database->RefCountValue(), 1u);
  databases->RegisterDatabase(database.get());
  EXPECT_EQ(database->RefCountValue(), 2u);
  EXPECT_TRUE(databases->UnRegisterDatabase(database.get()));
  EXPECT_EQ(database->RefCountValue(), 1u);
  EXPECT_EQ(databases->get_Count(), 0u);
}

TEST(Managers, UnregisterLetsGoOfOneObject) {
  osql::ProjectManager* projects = osql::ProjectManager::get_ProjectManager();
  smart_ptr<Tracked> project(new Tracked);
  projects->Register(project.get());
  EXPECT_TRUE(projects->Contains(project.get()));
  EXPECT_TRUE(projects->Unregister(project.get()));
  EXPECT_FALSE(projects->Unregister(project.get()));
  EXPECT_EQ(project->RefCountValue(), 1u);
  projects->Destroy_Projects(true);
}

}  // namespace
}  // namespace zel
