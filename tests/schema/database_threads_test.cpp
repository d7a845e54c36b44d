// The database from several threads at once: lookups of its tables write one cache, and the
// date/time format is written by one thread while others read it. Meant for the sanitizer
// builds, where an unguarded write is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/schema/database_fixture.h"

namespace zel::test {
namespace {

using D = OC_Gen_Database;

class DatabaseThreads : public DatabaseTest {};

constexpr int kRounds = 150;

TEST_F(DatabaseThreads, TwoThreadsLookingUpTablesListEachTableOnce) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  // "a" names table 0x51, anything else 0x52; each lookup after the first reloads the table.
  mMethods.On(kDatabase, D::kGetTableByName, [](peer::ParamReader& in, peer::ParamWriter& out) {
    const peer::WireString name = in.Str();
    out.Id((name.singleByte ? name.narrow == "a" : name.wide == u"a") ? 0x51 : 0x52);
  });
  mMethods.On(kDatabase, D::kGetTableByIndex, [](peer::ParamReader& in, peer::ParamWriter& out) {
    out.Id(in.U32() == 1 ? 0x51 : 0x52);
  });
  ServeFieldList(0x51, TwoLongs(), 0);
  // Fields of their own: two tables never share a field.
  std::vector<FieldDesc> others = SystemFields(0x111, 0x112);
  others.push_back(LongField(0x211, "a", 3));
  others.push_back(LongField(0x212, "b", 4));
  ServeFieldList(0x52, others, 0);
  auto& proxy = dynamic_cast<OC_Database&>(*database);

  std::atomic<int> nulls{0};
  const auto lookUp = [&](const char* inName, uint32_t inIndex) {
    for (int i = 0; i < kRounds; ++i) {
      smart_ptr<I_Table> byName = database->get_Table(inName);
      smart_ptr<I_Table> byIndex = database->get_Table(inIndex);
      if (!byName || byName.get() != byIndex.get()) ++nulls;
      proxy.CacheTable(byName);
    }
  };
  std::thread first(lookUp, "a", 1u);
  std::thread second(lookUp, "b", 2u);
  first.join();
  second.join();

  EXPECT_EQ(nulls.load(), 0);
  ASSERT_EQ(database->get_Tables()->get_Count(), 2u);
  std::vector<std::string> handles;
  for (const smart_ptr<I_Table>& table : *database->get_Tables()) handles.push_back(HandleOf(table));
  std::sort(handles.begin(), handles.end());
  EXPECT_EQ(handles, (std::vector<std::string>{"81", "82"}));
}

TEST_F(DatabaseThreads, TablesAreCreatedAndDroppedWhileAnotherThreadLooksOneUp) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  mMethods.On(kDatabase, D::kGetTableByName,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(0x51); });
  mMethods.On(kDatabase, D::kCreateTable,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(0x53); });
  mMethods.OnEmpty(kDatabase, D::kDropTable);
  ServeFieldList(0x51, TwoLongs(), 0);
  std::vector<FieldDesc> others = SystemFields(0x111, 0x112);
  others.push_back(LongField(0x211, "a", 3));
  ServeFieldList(0x53, others, 0);

  std::thread looker([&] {
    for (int i = 0; i < kRounds; ++i) database->get_Table("t");
  });
  for (int i = 0; i < kRounds / 3; ++i) {
    smart_ptr<I_Table> created = database->CreateTable("n", 1, 2, 3);
    database->DropTable(created);
  }
  looker.join();
  ASSERT_EQ(database->get_Tables()->get_Count(), 1u);
  EXPECT_EQ(HandleOf((*database->get_Tables())[0]), "81");
}

// A lookup that finds a table reloads its field list, and Create reloads every listed table:
// one table reloaded from three threads at once keeps one whole list of its own fields.
TEST_F(DatabaseThreads, OneTableReloadedFromSeveralThreadsKeepsAWholeFieldList) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  mMethods.On(kDatabase, D::kGetTableByName,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(0x51); });
  mMethods.OnEmpty(kDatabase, D::kCreate);
  ServeFieldList(0x51, TwoLongs(), 0);  // no rows: only the field list is read
  smart_ptr<I_Table> table = database->get_Table("t");
  ASSERT_NE(table, nullptr);
  auto& proxy = dynamic_cast<OC_Table_imp&>(*table);

  std::thread looker([&] {
    for (int i = 0; i < kRounds; ++i) database->get_Table("t");
  });
  std::thread creator([&] {
    for (int i = 0; i < kRounds / 3; ++i) database->Create();
  });
  for (int i = 0; i < kRounds; ++i) proxy.LoadFields();
  looker.join();
  creator.join();

  const smart_ptr<FieldList>& fields = proxy.FieldListObject();
  ASSERT_NE(fields, nullptr);
  ASSERT_EQ(fields->get_Count(), 4u);
  EXPECT_EQ(proxy.SystemFieldCount(), 2u);
  EXPECT_EQ(proxy.CachedRecordCount(), 0u);
  ASSERT_NE(proxy.RecordBufferObject(), nullptr);
  ASSERT_NE(table->get_Field(String("a")), nullptr);
  EXPECT_EQ(HandleOf(table->get_Field(String("b"))), std::to_string(kUserB));
}

TEST_F(DatabaseThreads, TheFormatIsReadWhileAnotherThreadWritesIt) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  auto& proxy = dynamic_cast<OC_Database&>(*database);
  mMethods.OnEmpty(kDatabase, D::kPutDateFormat);
  mMethods.OnEmpty(kDatabase, D::kPutCenturyBound);

  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < kRounds; ++i) {
      database->put_DateFormat(static_cast<int16_t>(i % 2 == 0 ? 2 : -2));
      database->put_CenturyBound(static_cast<uint16_t>(i % 2 == 0 ? 30 : 40));
    }
    done = true;
  });
  int seen = 0;
  while (!done.load()) {
    const DTFormat format = proxy.CurrentDTFormat();  // as the SQL requests read it
    EXPECT_TRUE(format.mDateFormat == 1 || format.mDateFormat == 2 ||
                format.mDateFormat == 0xFFFFFFFEu);
    ++seen;
  }
  writer.join();
  EXPECT_GT(seen, 0);
  EXPECT_EQ(proxy.CurrentDTFormat().mDateFormat, 0xFFFFFFFEu);
  EXPECT_EQ(proxy.CurrentDTFormat().mCenturyBound, 40);
}

}  // namespace
}  // namespace zel::test
