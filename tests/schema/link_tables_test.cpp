// Links between real table proxies: the tables a link names are the registered proxies, each
// found again reloading its field list; whether the two ends are two tables; the field a link
// on values names; and the links a table hands out and keeps.
#include <gtest/gtest.h>

#include "schema/OC_Gen_Link.h"
#include "schema/OC_Link.h"
#include "schema/OC_Table_imp.h"
#include "schema/SchemaMakers.h"
#include "schema/TableMaker.h"
#include "tests/schema/table_fixture.h"

namespace zel::test {
namespace {

using L = OC_Gen_Link;
constexpr uint64_t kLink = 0x73;
constexpr uint64_t kOther = 0x52;

class LinkTables : public TableTest {
 protected:
  void SetUp() override {
    Start();
    ServeFieldList(kTable, TwoLongs(), 0);
    ServeRows(kTable, {});
    ServeFieldList(kOther, SystemFields(0x111, 0x112), 0);
    ServeRows(kOther, {});
  }
  // The peer names these two tables as the link's ends 1 and 2.
  void Ends(uint64_t inFirst, uint64_t inSecond) {
    mMethods.On(kLink, L::kGetTable, [inFirst, inSecond](peer::ParamReader& in, peer::ParamWriter& out) {
      out.Id(in.U32() == 1 ? inFirst : inSecond);
    });
  }
  size_t FieldLists(uint64_t inHandle) const {
    size_t count = 0;
    for (uint32_t command : Commands(inHandle)) count += command == kFieldList ? 1 : 0;
    return count;
  }
};

TEST_F(LinkTables, TheTablesOfALinkAreTheRegisteredOnesEachRefreshed) {
  smart_ptr<I_Link> link = MakeLinkProxy(kLink, mConnection, 1);
  Ends(kTable, kOther);
  smart_ptr<I_Table> first = link->get_Table(1);  // a miss: the table maker loads it
  smart_ptr<I_Table> second = link->get_Table(2);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(FieldLists(kTable), 1u);
  EXPECT_EQ(link->get_Table(1).get(), first.get());
  EXPECT_EQ(link->get_Table(2).get(), second.get());
  EXPECT_EQ(FieldLists(kTable), 2u);  // each hit reloads the field list
  EXPECT_EQ(FieldLists(kOther), 2u);
}

TEST_F(LinkTables, ALinkJoinsDistinctTablesOnlyWhenItsEndsAreTwoTables) {
  smart_ptr<I_Link> link = MakeLinkProxy(kLink, mConnection, 1);
  auto* second = static_cast<I_Link2*>(link->QueryInterface(I_Link2::kInterfaceId));
  smart_ptr<I_Table> held = MakeTableProxy(kTable, mConnection);
  smart_ptr<I_Table> other = MakeTableProxy(kOther, mConnection);
  Ends(kTable, kOther);
  EXPECT_TRUE(second->get_JoinsDistinctTables());
  Ends(kTable, kTable);
  EXPECT_FALSE(second->get_JoinsDistinctTables());  // a link of a table to itself
  Ends(0, 0);
  EXPECT_FALSE(second->get_JoinsDistinctTables());
  // Two requests of get_Table each time, none of its own.
  for (uint32_t command : Commands(kLink)) EXPECT_EQ(command, L::kGetTable);
  EXPECT_EQ(Commands(kLink).size(), 6u);
}

TEST_F(LinkTables, ALinkOnValuesAnswersTheFieldItsReplyNames) {
  smart_ptr<I_Link> link = MakeLinkProxy(kLink, mConnection, 3);
  auto* onValues = static_cast<I_LinkOnValues*>(link->QueryInterface(I_LinkOnValues::kInterfaceId));
  mMethods.On(kLink, OC_Gen_LinkOnValues::kGetField6, [](peer::ParamReader& in, peer::ParamWriter& out) {
    const uint16_t asked = in.U16();
    out.Id(kTable).U16(asked);  // the table, then the field index
  });
  smart_ptr<I_Field> field = onValues->get_Field6(2);  // a miss: the table is made
  ASSERT_TRUE(field);
  EXPECT_EQ(field->get_Name().toUtf8(), "b");
  EXPECT_FALSE(onValues->get_Field6(3));  // past the table's user fields
  EXPECT_EQ(FieldLists(kTable), 2u);      // each call loads the field list of its table
}

TEST_F(LinkTables, ATableKeepsEachLinkItHandsOutOnce) {
  smart_ptr<I_Table> table = MakeTableProxy(kTable, mConnection);
  mMethods.On(kTable, OC_Gen_Table::kGetLinkByIndex, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Id(kLink).I16(0x7FFF);  // an unknown kind: a plain link
  });
  smart_ptr<I_Link> link = table->get_Link(uint16_t{1});
  ASSERT_TRUE(link);
  EXPECT_EQ(link->QueryInterface(I_LinkOnValues::kInterfaceId), nullptr);
  EXPECT_EQ(table->get_Link(uint16_t{1}).get(), link.get());
  EXPECT_EQ(table->get_Links()->get_Count(), 1u);
}

}  // namespace
}  // namespace zel::test
