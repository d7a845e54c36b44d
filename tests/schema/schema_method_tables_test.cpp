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

namespace zel::test {
namespace {

template <size_t N>
std::string FaultOf(const MethodSlot (&inTable)[N]) {
  const char* fault = MethodTableFault(inTable);
  return fault != nullptr ? fault : "";
}

struct TableCase {
  const char* name;
  std::span<const MethodSlot> methods;
  std::string fault;
  uint16_t lastSlot;
  uint16_t firstSlot = 4;
};

TEST(SchemaMethodTables, EachInterfaceListsEverySlotOnceWithItsOwnId) {
  const TableCase kTables[] = {
      {"I_Table", OC_Gen_Table::kMethods, FaultOf(OC_Gen_Table::kMethods), 74},
      {"I_Database", OC_Gen_Database::kMethods, FaultOf(OC_Gen_Database::kMethods), 101},
      {"I_Storage", OC_Gen_Storage::kMethods, FaultOf(OC_Gen_Storage::kMethods), 13},
      {"I_IndexStyle", OC_Gen_IndexStyle::kMethods, FaultOf(OC_Gen_IndexStyle::kMethods), 7},
      {"I_Encryptable", OC_Gen_Encryptable::kMethods, FaultOf(OC_Gen_Encryptable::kMethods), 19},
      {"I_Link", OC_Gen_Link::kMethods, FaultOf(OC_Gen_Link::kMethods), 64, 14},
      {"I_Link2", OC_Gen_Link2::kMethods, FaultOf(OC_Gen_Link2::kMethods), 27},
      {"I_LinkOnValues", OC_Gen_LinkOnValues::kMethods, FaultOf(OC_Gen_LinkOnValues::kMethods), 6},
      {"I_KeyValue", OC_Gen_KeyValue::kMethods, FaultOf(OC_Gen_KeyValue::kMethods), 35, 14},
      {"I_KeyValue_ForTable", OC_Gen_KeyValue_ForTable::kMethods,
       FaultOf(OC_Gen_KeyValue_ForTable::kMethods), 4},
      {"I_KeyValue_ForLink", OC_Gen_KeyValue_ForLink::kMethods,
       FaultOf(OC_Gen_KeyValue_ForLink::kMethods), 4},
  };
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.fault, "");
    EXPECT_EQ(c.methods.front().slot, c.firstSlot);
    EXPECT_EQ(c.methods.back().slot, c.lastSlot);
  }
}

TEST(SchemaMethodTables, NoIdServesSlotsOfTwoInterfaces) {
  std::vector<uint32_t> ids;
  for (std::span<const MethodSlot> methods :
       {std::span<const MethodSlot>(OC_Gen_Table::kMethods),
        std::span<const MethodSlot>(OC_Gen_Database::kMethods),
        std::span<const MethodSlot>(OC_Gen_Storage::kMethods),
        std::span<const MethodSlot>(OC_Gen_IndexStyle::kMethods),
        std::span<const MethodSlot>(OC_Gen_Encryptable::kMethods),
        std::span<const MethodSlot>(OC_Gen_Link::kMethods),
        std::span<const MethodSlot>(OC_Gen_Link2::kMethods),
        std::span<const MethodSlot>(OC_Gen_LinkOnValues::kMethods),
        std::span<const MethodSlot>(OC_Gen_KeyValue::kMethods),
        std::span<const MethodSlot>(OC_Gen_KeyValue_ForTable::kMethods),
        std::span<const MethodSlot>(OC_Gen_KeyValue_ForLink::kMethods)}) {
    for (const MethodSlot& row : methods) {
      if (row.id != kAnsweredLocally) ids.push_back(row.id);
    }
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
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
