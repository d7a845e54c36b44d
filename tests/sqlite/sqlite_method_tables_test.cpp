// The method tables of the SQLite interfaces: every slot after I_Unknown's listed once, up to
// the interface's last, and no method id serving two slots.
#include <gtest/gtest.h>

#include <string>

#include "runtime/remote/RemoteSlots.h"
#include "sqlite/SqliteBLOB.h"
#include "sqlite/SqliteCursor.h"
#include "sqlite/SqliteDatabase.h"
#include "sqlite/SqliteStatement.h"

namespace zel::test {
namespace {

template <size_t N>
std::string FaultOf(const MethodSlot (&inTable)[N]) {
  const char* fault = MethodTableFault(inTable);
  return fault != nullptr ? fault : "";
}

template <size_t N>
void ExpectWhole(const MethodSlot (&inTable)[N], uint16_t inLastSlot, const char* inName) {
  EXPECT_EQ(FaultOf(inTable), "") << inName;
  EXPECT_EQ(inTable[0].slot, 4) << inName;
  EXPECT_EQ(inTable[N - 1].slot, inLastSlot) << inName;
}

TEST(SqliteMethodTables, EveryInterfaceListsEachSlotOnceWithItsOwnId) {
  ExpectWhole(osql::OC_Gen_SqliteDatabase::kMethods, 30, "I_SqliteDatabase");
  ExpectWhole(osql::OC_Gen_SqliteStatement::kMethods, 26, "I_SqliteStatement");
  ExpectWhole(osql::OC_Gen_SqliteCursor::kMethods, 18, "I_SqliteCursor");
  ExpectWhole(osql::OC_Gen_SqliteBLOB::kMethods, 9, "I_SqliteBLOB");
}

}  // namespace
}  // namespace zel::test
