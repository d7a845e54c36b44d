// The method tables of the SQLite interfaces: every slot after I_Unknown's listed once, up to
// the interface's last, and no method id serving two slots.
#include <gtest/gtest.h>

#include <string>

#include "runtime/remote/RemoteSlots.h"
#include "sqlite/SqliteBLOB.h"
#include "sqlite/SqliteCursor.h"
#include "sqlite/SqliteDatabase.h"
#include "sqlite/SqliteStatement.h"
#include "tests/support/method_tables.h"

namespace zel::test {
namespace {

TEST(SqliteMethodTables, EveryInterfaceListsEachSlotOnceWithItsOwnId) {
  ExpectWholeTable("I_SqliteDatabase", osql::OC_Gen_SqliteDatabase::kMethods, 4, 30);
  ExpectWholeTable("I_SqliteStatement", osql::OC_Gen_SqliteStatement::kMethods, 4, 26);
  ExpectWholeTable("I_SqliteCursor", osql::OC_Gen_SqliteCursor::kMethods, 4, 18);
  ExpectWholeTable("I_SqliteBLOB", osql::OC_Gen_SqliteBLOB::kMethods, 4, 9);
}

}  // namespace
}  // namespace zel::test
