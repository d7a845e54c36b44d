// The database's schema caches: each kind lists what the database handed out once, in the
// order first handed out; creations append, drops remove (before their call, types after).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/remote/ProxyMakers.h"
#include "tests/schema/database_fixture.h"
#include "tests/schema/schema_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

using D = OC_Gen_Database;

class DatabaseCaches : public DatabaseTest {
 protected:
  void SetUp() override {
    Start();
    mDatabase = MakeDatabaseProxy(kDatabase, mConnection);
  }
  void TearDown() override {
    mDatabase.reset();
    DatabaseTest::TearDown();
  }

  template <class T>
  static std::vector<std::string> Handles(const smart_ptr<SmartPtrArray<T>>& inCache) {
    std::vector<std::string> handles;
    for (const smart_ptr<T>& entry : *inCache) handles.push_back(HandleOf(entry));
    return handles;
  }
  // The peer answers the lookup or creation with the handle.
  void AnswerHandle(uint32_t inMethod, uint64_t inHandle) {
    mMethods.On(kDatabase, inMethod,
                [inHandle](peer::ParamReader&, peer::ParamWriter& out) { out.Id(inHandle); });
  }

  smart_ptr<I_Database> mDatabase;
};

using Strings = std::vector<std::string>;

TEST_F(DatabaseCaches, TablesAreListedOnceWhicheverLookupFindsThem) {
  ServeFieldList(0x51, TwoLongs(), 0);
  ServeFieldList(0x52, TwoLongs(), 0);
  AnswerHandle(D::kGetTableByName, 0x51);
  AnswerHandle(D::kGetTableByIndex, 0x51);
  AnswerHandle(D::kGetTableByID, 0x52);
  smart_ptr<I_Table> byName = mDatabase->get_Table(String("t"));
  smart_ptr<I_Table> byIndex = mDatabase->get_Table(1u);
  EXPECT_EQ(byName.get(), byIndex.get());
  smart_ptr<I_Table> byID = mDatabase->GetTableByID(9);
  smart_ptr<I_Table> byText = mDatabase->get_Table(u"t");
  EXPECT_EQ(byText.get(), byName.get());
  EXPECT_EQ(Handles(mDatabase->get_Tables()), (Strings{"81", "82"}));

  AnswerHandle(D::kGetTableByName, 0);
  EXPECT_EQ(mDatabase->get_Table("none"), nullptr);
  EXPECT_EQ(mDatabase->get_Tables()->get_Count(), 2u);

  // What an object-pointer field lists: once, and nothing for null.
  auto& proxy = dynamic_cast<OC_Database&>(*mDatabase);
  proxy.CacheTable(byID);
  proxy.CacheTable(nullptr);
  EXPECT_EQ(Handles(mDatabase->get_Tables()), (Strings{"81", "82"}));
}

TEST_F(DatabaseCaches, ACreatedTableIsAppendedAndADroppedOneRemovedEvenWhenTheDropFails) {
  ServeFieldList(0x53, TwoLongs(), 0);
  ServeFieldList(0x54, TwoLongs(), 0);
  AnswerHandle(D::kCreateTable, 0x53);
  smart_ptr<I_Table> first = mDatabase->CreateTable("a", 1, 2, 3);
  AnswerHandle(D::kCreateTable, 0x54);
  smart_ptr<I_Table> second = mDatabase->CreateTable(u"b", 1, 2, 3);
  AnswerHandle(D::kCreateTable, 0);
  EXPECT_EQ(mDatabase->CreateTable(String("c"), 1, 2, 3), nullptr);
  EXPECT_EQ(Handles(mDatabase->get_Tables()), (Strings{"83", "84"}));

  mMethods.OnError(kDatabase, D::kDropTable, 0x4F0201, "In use.");
  EXPECT_EQ(Raised([&] { mDatabase->DropTable(first); }).get_ErrorCode(), 0x4F0201u);
  EXPECT_EQ(Handles(mDatabase->get_Tables()), (Strings{"84"}));
  mMethods.OnEmpty(kDatabase, D::kDropTable);
  mDatabase->DropTable(second);
  EXPECT_TRUE(mDatabase->get_Tables()->get_IsEmpty());
  // The creation's request: the name, the two i16 and the u32.
  const std::vector<peer::Request> requests = Requests();
  EXPECT_EQ(requests.back().command, D::kDropTable);
  EXPECT_EQ(requests.back().params, (Bytes{0x00, 0x00, 0x00, 0x54}));
}

TEST_F(DatabaseCaches, IndexStylesAreListedByLookupsOnceAndByCreationsAlways) {
  AnswerHandle(D::kGetProperty58, 0x31);
  AnswerHandle(D::kGetIndexStyleByName, 0x31);
  AnswerHandle(D::kGetIndexStyleByIndex, 0x32);
  smart_ptr<I_IndexStyle> first = mDatabase->get_Property58(1);
  EXPECT_EQ(mDatabase->get_IndexStyle(String("s")).get(), first.get());
  smart_ptr<I_IndexStyle> second = mDatabase->get_IndexStyle(2u);
  EXPECT_EQ(Handles(mDatabase->get_IndexStyles()), (Strings{"49", "50"}));

  AnswerHandle(D::kCreateIndexStyle, 0x33);
  smart_ptr<I_IndexStyle> created = mDatabase->CreateIndexStyle(String("n"), true);
  AnswerHandle(D::kCreateIndexStyle, 0);
  EXPECT_EQ(mDatabase->CreateIndexStyle(String("m"), true), nullptr);
  EXPECT_EQ(Handles(mDatabase->get_IndexStyles()), (Strings{"49", "50", "51"}));

  mMethods.OnError(kDatabase, D::kDropIndexStyle, 0x4F0202, "In use.");
  EXPECT_EQ(Raised([&] { mDatabase->DropIndexStyle(first); }).get_ErrorCode(), 0x4F0202u);
  EXPECT_EQ(Handles(mDatabase->get_IndexStyles()), (Strings{"50", "51"}));
}

TEST_F(DatabaseCaches, TypesLeaveTheirCacheOnlyAfterASuccessfulDrop) {
  smart_ptr<I_Type> type = MakeProxy<TypeProbe, I_Type>(0x74, mConnection);
  auto& proxy = dynamic_cast<OC_Database&>(*mDatabase);
  proxy.CacheType(type);
  proxy.CacheType(type);
  ASSERT_EQ(mDatabase->get_Types()->get_Count(), 1u);

  mMethods.OnError(kDatabase, D::kDropType, 0x4F0203, "In use.");
  EXPECT_EQ(Raised([&] { mDatabase->DropType(type); }).get_ErrorCode(), 0x4F0203u);
  EXPECT_EQ(mDatabase->get_Types()->get_Count(), 1u);
  mMethods.OnEmpty(kDatabase, D::kDropType);
  mDatabase->DropType(type);
  EXPECT_TRUE(mDatabase->get_Types()->get_IsEmpty());
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x00, 0x74}));
}

TEST_F(DatabaseCaches, DroppingALinkOrAKeyValueStoreSendsItsHandle) {
  smart_ptr<I_KeyValue> store = MakeKeyValueProxy(0x72, mConnection, 1);
  smart_ptr<I_Link> link = MakeLinkProxy(0x73, mConnection, 1);
  mMethods.OnEmpty(kDatabase, D::kDropKeyValue);
  mMethods.OnEmpty(kDatabase, D::kDropLink);
  mDatabase->DropKeyValue(store);
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x00, 0x72}));
  mDatabase->DropLink(link);
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x00, 0x73}));
  EXPECT_EQ(Commands(kDatabase), (std::vector<uint32_t>{D::kDropKeyValue, D::kDropLink}));
  EXPECT_TRUE(mDatabase->get_KeyValues()->get_IsEmpty());
  EXPECT_TRUE(mDatabase->get_Links()->get_IsEmpty());
}

}  // namespace
}  // namespace zel::test
