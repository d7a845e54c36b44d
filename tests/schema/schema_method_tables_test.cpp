// The method tables of the table, database, storage, index-style, link and key-value stubs:
// every slot after I_Unknown's (after I_Storage's for links and stores) listed once in slot
// order up to the interface's last, and no method id serving two slots, within one interface
// or across them.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "runtime/remote/RemoteSlots.h"
#include "schema/OC_Gen_Database.h"
#include "schema/OC_Gen_Encryptable.h"
#include "schema/OC_Gen_IndexStyle.h"
#include "schema/OC_Gen_KeyValue.h"
#include "schema/OC_Gen_Link.h"
#include "schema/OC_Gen_Storage.h"
#include "schema/OC_Gen_Table.h"
#include "tests/support/method_tables.h"

namespace zel::test {
namespace {

TEST(SchemaMethodTables, EachInterfaceListsEverySlotOnceWithItsOwnId) {
  ExpectWholeTable("I_Table", OC_Gen_Table::kMethods, 4, 74);
  ExpectWholeTable("I_Database", OC_Gen_Database::kMethods, 4, 101);
  ExpectWholeTable("I_Storage", OC_Gen_Storage::kMethods, 4, 13);
  ExpectWholeTable("I_IndexStyle", OC_Gen_IndexStyle::kMethods, 4, 7);
  ExpectWholeTable("I_Encryptable", OC_Gen_Encryptable::kMethods, 4, 19);
  ExpectWholeTable("I_Link", OC_Gen_Link::kMethods, 14, 64);
  ExpectWholeTable("I_Link2", OC_Gen_Link2::kMethods, 4, 27);
  ExpectWholeTable("I_LinkOnValues", OC_Gen_LinkOnValues::kMethods, 4, 6);
  ExpectWholeTable("I_KeyValue", OC_Gen_KeyValue::kMethods, 14, 35);
  ExpectWholeTable("I_KeyValue_ForTable", OC_Gen_KeyValue_ForTable::kMethods, 4, 4);
  ExpectWholeTable("I_KeyValue_ForLink", OC_Gen_KeyValue_ForLink::kMethods, 4, 4);
}

TEST(SchemaMethodTables, NoIdServesSlotsOfTwoInterfaces) {
  EXPECT_EQ(SharedIds({OC_Gen_Table::kMethods, OC_Gen_Database::kMethods, OC_Gen_Storage::kMethods,
                       OC_Gen_IndexStyle::kMethods, OC_Gen_Encryptable::kMethods,
                       OC_Gen_Link::kMethods, OC_Gen_Link2::kMethods, OC_Gen_LinkOnValues::kMethods,
                       OC_Gen_KeyValue::kMethods, OC_Gen_KeyValue_ForTable::kMethods,
                       OC_Gen_KeyValue_ForLink::kMethods}),
            std::vector<uint32_t>{});
}

TEST(SchemaMethodTables, TheTableAndDatabaseStubsNameTheirIdsOnly) {
  // The slots that have no id on the wire: they are answered on the client in every form.
  const auto LocalSlots = [](std::span<const MethodSlot> inMethods) {
    std::vector<uint16_t> slots;
    for (const MethodSlot& row : inMethods) {
      if (row.id == kAnsweredLocally) slots.push_back(row.slot);
    }
    return slots;
  };
  EXPECT_EQ(LocalSlots(OC_Gen_Table::kMethods), (std::vector<uint16_t>{13, 14, 15, 16, 34, 65}));
  EXPECT_EQ(LocalSlots(OC_Gen_Database::kMethods),
            (std::vector<uint16_t>{4, 27, 40, 41, 61, 65, 69, 73, 77, 90}));
  // Three of the link slots have no id; the other 75 and the stores' 24 all do.
  EXPECT_EQ(LocalSlots(OC_Gen_Link::kMethods), (std::vector<uint16_t>{62, 64}));
  EXPECT_EQ(LocalSlots(OC_Gen_Link2::kMethods), (std::vector<uint16_t>{26}));
  EXPECT_TRUE(LocalSlots(OC_Gen_LinkOnValues::kMethods).empty());
  EXPECT_TRUE(LocalSlots(OC_Gen_KeyValue::kMethods).empty());
  EXPECT_EQ(std::size(OC_Gen_Link::kMethods) + std::size(OC_Gen_Link2::kMethods) +
                std::size(OC_Gen_LinkOnValues::kMethods) - 3,
            75u);
  EXPECT_EQ(std::size(OC_Gen_KeyValue::kMethods) + std::size(OC_Gen_KeyValue_ForTable::kMethods) +
                std::size(OC_Gen_KeyValue_ForLink::kMethods),
            24u);
}

}  // namespace
}  // namespace zel::test
