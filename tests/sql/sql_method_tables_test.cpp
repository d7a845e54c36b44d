// The method tables of the SQL interfaces: every slot after I_Unknown's listed once, up to the
// interface's last, and no method id serving two slots.
#include <gtest/gtest.h>

#include <string>

#include "runtime/remote/RemoteSlots.h"
#include "sql/OC_Gen_SqlDatabase.h"
#include "sql/OC_SqlStatement.h"

namespace zel::test {
namespace {

template <size_t N>
void ExpectWhole(const MethodSlot (&inTable)[N], uint16_t inLastSlot, const char* inName) {
  const char* fault = MethodTableFault(inTable);
  EXPECT_EQ(std::string(fault != nullptr ? fault : ""), "") << inName;
  EXPECT_EQ(inTable[0].slot, 4) << inName;
  EXPECT_EQ(inTable[N - 1].slot, inLastSlot) << inName;
}

TEST(SqlMethodTables, EveryInterfaceListsEachSlotOnceWithItsOwnId) {
  ExpectWhole(osql::OC_Gen_SqlDatabase::kMethods, 19, "I_SqlDatabase");
  ExpectWhole(osql::OC_Gen_SqlStatement::kMethods, 27, "I_SqlStatement");
}

}  // namespace
}  // namespace zel::test
