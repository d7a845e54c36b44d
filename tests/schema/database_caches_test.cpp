// The database's schema caches: each kind lists what the database handed out once, in the
// order first handed out; creations append, drops remove (before their call, types after).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fields/FieldFactory.h"
#include "fields/OC_Gen_FldObjectPtr.h"
#include "platform/values/ValueTypes.h"
#include "runtime/remote/ProxyMakers.h"
#include "schema/OC_Gen_Table.h"
#include "tests/schema/database_fixture.h"
#include "tests/schema/schema_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

using D = OC_Gen_Database;

// Drives a database proxy against a scripted peer and checks both the bytes it sends and the
// contents of its cached lists. A test first sets the peer's answer for a method, then calls the
// proxy, then compares the request and the list. Lookups reuse the object already registered for a
// handle, so it is listed once, while key-value and link creations make and append a new object
// even for a known handle. Removal differs by kind: types leave their list after a successful
// call, while the tables, index styles, stores and links tested here leave before it.
class DatabaseCaches : public DatabaseTest {
 protected:
  void SetUp() override {
    Start();
    mDatabase = MakeDatabaseProxy(kDatabase, mConnection);
  }
  void TearDown() override {
    // Releases the proxy before the base class tears down, as it was made on that fixture's
    // connection.
    mDatabase.reset();
    DatabaseTest::TearDown();
  }

  // Gives the entries in list order with repeats kept, so a comparison checks order and duplicates
  // too. Handles read as decimal text: 0x51 appears as "81".
  template <class T>
  static std::vector<std::string> Handles(const smart_ptr<SmartPtrArray<T>>& inCache) {
    std::vector<std::string> handles;
    for (const smart_ptr<T>& entry : *inCache) handles.push_back(HandleOf(entry));
    return handles;
  }
  // The peer answers the lookup or creation with the handle.
  void AnswerHandle(uint32_t inMethod, uint64_t inHandle) {
    // The handle is captured by value because the peer runs this answer later, when the parameter
    // no longer exists.
    mMethods.On(kDatabase, inMethod,
                [inHandle](peer::ParamReader&, peer::ParamWriter& out) { out.Id(inHandle); });
  }

  // The peer answers the method with these parameters, written as they stand.
  void AnswerRaw(uint32_t inMethod, const Bytes& inReply) {
    mMethods.On(kDatabase, inMethod,
                [inReply](peer::ParamReader&, peer::ParamWriter& out) { out.Raw(inReply); });
  }
  // "null", or the object's handle and class.
  static std::string StoreText(const smart_ptr<I_KeyValue>& inStore) {
    if (!inStore) return "null";
    // The interfaces an object answers to show which class was made from the kind in the reply;
    // plain remains when neither query succeeds.
    const char* kind = " plain";
    if (inStore->QueryInterface(I_KeyValue_ForTable::kInterfaceId)) kind = " table's";
    if (inStore->QueryInterface(I_KeyValue_ForLink::kInterfaceId)) kind = " link's";
    return HandleOf(inStore) + kind;
  }
  static std::string LinkText(const smart_ptr<I_Link>& inLink) {
    if (!inLink) return "null";
    const bool onValues = inLink->QueryInterface(I_LinkOnValues::kInterfaceId) != nullptr;
    return HandleOf(inLink) + (onValues ? " on values" : " plain");
  }

  // One call of the database: its request's parameters, the reply's, and the result as text.
  struct Step {
    const char* name;
    uint32_t method;
    std::function<std::string()> call;
    Bytes request;
    Bytes reply;
    std::string result;
  };
  // Steps run in order on the same proxy, so a later one can depend on what an earlier one
  // registered. Each must send exactly one request.
  void RunSteps(const std::vector<Step>& inSteps) {
    for (const Step& step : inSteps) {
      SCOPED_TRACE(step.name);
      // Set anew for every step, since several steps use the same method with different replies.
      AnswerRaw(step.method, step.reply);
      const size_t before = Requests().size();
      EXPECT_EQ(step.call(), step.result);
      const std::vector<peer::Request> requests = Requests();
      // Has to be fatal: without a new request, back() would be an earlier step's request, or
      // would read an empty vector.
      ASSERT_EQ(requests.size(), before + 1);
      EXPECT_EQ(requests.back().target, kDatabase);
      EXPECT_EQ(requests.back().command, step.method);
      EXPECT_EQ(requests.back().params, step.request);
    }
  }

  smart_ptr<I_Database> mDatabase;
};

using Strings = std::vector<std::string>;

TEST_F(DatabaseCaches, TablesAreListedOnceWhicheverLookupFindsThem) {
  ServeFieldList(0x51, TwoLongs(), 0);
  ServeFieldList(0x52, TwoLongs(), 0);
  // Name and index answer with the same handle, so both lookups must end at one object and one
  // entry.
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
  // Handle 0 means no table: the result is null and the list keeps its two entries.
  EXPECT_EQ(mDatabase->get_Table("none"), nullptr);
  EXPECT_EQ(mDatabase->get_Tables()->get_Count(), 2u);

  // What an object-pointer field lists: once, and nothing for null.
  auto& proxy = dynamic_cast<OC_Database&>(*mDatabase);
  // The table is already listed from the lookup by id, so caching it again adds nothing.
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
  // A creation answered with handle 0 returns null and must not leave a null entry in the list.
  EXPECT_EQ(mDatabase->CreateTable(String("c"), 1, 2, 3), nullptr);
  EXPECT_EQ(Handles(mDatabase->get_Tables()), (Strings{"83", "84"}));

  mMethods.OnError(kDatabase, D::kDropTable, 0x4F0201, "In use.");
  EXPECT_EQ(Raised([&] { mDatabase->DropTable(first); }).get_ErrorCode(), 0x4F0201u);
  // The table is gone although the peer refused the drop, because it is taken out before the call
  // is sent.
  EXPECT_EQ(Handles(mDatabase->get_Tables()), (Strings{"84"}));
  mMethods.OnEmpty(kDatabase, D::kDropTable);
  mDatabase->DropTable(second);
  EXPECT_TRUE(mDatabase->get_Tables()->get_IsEmpty());
  // The creation's request: the name, the two i16 and the u32.
  const std::vector<peer::Request> requests = Requests();
  EXPECT_EQ(requests.back().command, D::kDropTable);
  // The drop sends the table's handle in four bytes, highest first.
  EXPECT_EQ(requests.back().params, (Bytes{0x00, 0x00, 0x00, 0x54}));
}

TEST_F(DatabaseCaches, IndexStylesAreListedByLookupsOnceAndByCreationsAlways) {
  AnswerHandle(D::kGetProperty58, 0x31);
  AnswerHandle(D::kGetIndexStyleByName, 0x31);
  AnswerHandle(D::kGetIndexStyleByIndex, 0x32);
  smart_ptr<I_IndexStyle> first = mDatabase->get_Property58(1);
  // Two different lookup methods return handle 0x31, and the second must find the object the first
  // one made.
  EXPECT_EQ(mDatabase->get_IndexStyle(String("s")).get(), first.get());
  smart_ptr<I_IndexStyle> second = mDatabase->get_IndexStyle(2u);
  EXPECT_EQ(Handles(mDatabase->get_IndexStyles()), (Strings{"49", "50"}));

  AnswerHandle(D::kCreateIndexStyle, 0x33);
  smart_ptr<I_IndexStyle> created = mDatabase->CreateIndexStyle(String("n"), true);
  AnswerHandle(D::kCreateIndexStyle, 0);
  EXPECT_EQ(mDatabase->CreateIndexStyle(String("m"), true), nullptr);
  // The creation answered with handle 0 added nothing, so three entries remain.
  EXPECT_EQ(Handles(mDatabase->get_IndexStyles()), (Strings{"49", "50", "51"}));

  mMethods.OnError(kDatabase, D::kDropIndexStyle, 0x4F0202, "In use.");
  EXPECT_EQ(Raised([&] { mDatabase->DropIndexStyle(first); }).get_ErrorCode(), 0x4F0202u);
  // As with tables, the refused drop has already removed the entry.
  EXPECT_EQ(Handles(mDatabase->get_IndexStyles()), (Strings{"50", "51"}));
}

TEST_F(DatabaseCaches, TypesLeaveTheirCacheOnlyAfterASuccessfulDrop) {
  smart_ptr<I_Type> type = MakeProxy<TypeProbe, I_Type>(0x74, mConnection);
  auto& proxy = dynamic_cast<OC_Database&>(*mDatabase);
  // Cached twice to show that a type is listed once.
  proxy.CacheType(type);
  proxy.CacheType(type);
  ASSERT_EQ(mDatabase->get_Types()->get_Count(), 1u);

  mMethods.OnError(kDatabase, D::kDropType, 0x4F0203, "In use.");
  EXPECT_EQ(Raised([&] { mDatabase->DropType(type); }).get_ErrorCode(), 0x4F0203u);
  // The opposite order to tables: the call comes first, so an error leaves the type listed and the
  // drop can be tried again.
  EXPECT_EQ(mDatabase->get_Types()->get_Count(), 1u);
  mMethods.OnEmpty(kDatabase, D::kDropType);
  mDatabase->DropType(type);
  EXPECT_TRUE(mDatabase->get_Types()->get_IsEmpty());
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x00, 0x74}));
}

TEST_F(DatabaseCaches, DroppingALinkOrAKeyValueStoreSendsItsHandle) {
  // These proxies are made directly, not by a database lookup, so they are in none of its lists.
  // Dropping them must still send their handles and leave the lists empty.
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

// A lookup reads the kind only to make a new store; a registered store is found again.
TEST_F(DatabaseCaches, KeyValueLookupsListEachStoreOnceAndResolveItsHandle) {
  // Set by the first step and compared by the second. It is declared before the steps because
  // their lambdas hold a reference to it.
  smart_ptr<I_KeyValue> first;
  // A name is sent as a four-byte length, a byte 0x01 for single-byte text, and the characters. A
  // reply is a four-byte handle followed by a two-byte kind if a new store is to be made: 0x91
  // with kind 2 reads as "145 plain".
  const std::vector<Step> kSteps = {
      {"62 by name, a new store of kind 2", D::kGetKeyValueByName,
       [&] { first = mDatabase->get_KeyValue(String("k")); return StoreText(first); },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'k'}, {0x00, 0x00, 0x00, 0x91, 0x00, 0x02}, "145 plain"},
      {"63 by index, the registered store, no kind after it", D::kGetKeyValueByIndex,
       [&] {
         // The reply ends after the handle, so trying to read a kind for a registered store would
         // run past its end.
         smart_ptr<I_KeyValue> again = mDatabase->get_KeyValue(2u);
         return again.get() == first.get() ? std::string("same") : StoreText(again);
       },
       {0x00, 0x00, 0x00, 0x02}, {0x00, 0x00, 0x00, 0x91}, "same"},
      {"64 by id, a new store of kind 4", D::kGetKeyValueByID,
       [&] { return StoreText(mDatabase->GetKeyValueByID(-3)); },
       {0xFF, 0xFF, 0xFF, 0xFD}, {0x00, 0x00, 0x00, 0x92, 0x00, 0x04}, "146 table's"},
      {"64 handle 0, nothing after it", D::kGetKeyValueByID,
       [&] { return StoreText(mDatabase->GetKeyValueByID(4)); },
       {0x00, 0x00, 0x00, 0x04}, {0x00, 0x00, 0x00, 0x00}, "null"},
      {"62 kind 6 is no store", D::kGetKeyValueByName,
       [&] { return StoreText(mDatabase->get_KeyValue(String("x"))); },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'x'}, {0x00, 0x00, 0x00, 0x93, 0x00, 0x06}, "null"},
  };
  RunSteps(kSteps);
  // Neither handle 0 nor the unknown kind 6 left an entry.
  EXPECT_EQ(Handles(mDatabase->get_KeyValues()), (Strings{"145", "146"}));

  // Kind 0 is refused by the maker; the cache is unchanged and the lock left.
  AnswerRaw(D::kGetKeyValueByIndex, {0x00, 0x00, 0x00, 0x94, 0x00, 0x00});
  EXPECT_EQ(Raised([&] { mDatabase->get_KeyValue(5u); }).get_ErrorCode(), 0x69000u);
  EXPECT_EQ(Handles(mDatabase->get_KeyValues()), (Strings{"145", "146"}));
  // Shows that the lock is released on the way out through the exception too.
  EXPECT_EQ(mConnection->get_Mutex()->Depth(), 0u);

  // A drop takes the store out first, also when the server refuses it.
  mMethods.OnError(kDatabase, D::kDropKeyValue, 0x4F0204, "In use.");
  EXPECT_EQ(Raised([&] { mDatabase->DropKeyValue(first); }).get_ErrorCode(), 0x4F0204u);
  EXPECT_EQ(Handles(mDatabase->get_KeyValues()), (Strings{"146"}));
  // The refused drop did reach the peer, with the store's own handle.
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x00, 0x91}));
}

// A creation always makes a new store, also for a handle the registry holds.
TEST_F(DatabaseCaches, KeyValueCreationsAppendEveryNewStore) {
  smart_ptr<I_KeyValue> first;
  smart_ptr<ArrayOfSimples<uint32_t>> numbers(new ArrayOfSimples<uint32_t>(2));
  numbers->Append(7);
  // Four different bytes, so that the order in which a number is sent can be seen.
  numbers->Append(0x01020304);
  const std::vector<Step> kSteps = {
      {"80 name and u64", D::kCreateKeyValue,
       [&] {
         first = mDatabase->CreateKeyValue(String("a"), 0x0102030405060708u);
         return StoreText(first);
       },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'a',
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08},
       {0x00, 0x00, 0x00, 0x95, 0x00, 0x01}, "149 plain"},
      {"81 name, text and u64, on the same handle", D::kCreateKeyValueWithText,
       [&] {
         // Handle 0x95 still belongs to first, yet a separate object is expected, with its class
         // taken from the new kind 5.
         smart_ptr<I_KeyValue> made = mDatabase->CreateKeyValue(String("b"), String("t"), 9);
         return made.get() == first.get() ? std::string("not new") : StoreText(made);
       },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'b', 0x00, 0x00, 0x00, 0x01, 0x01, 't',
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09},
       {0x00, 0x00, 0x00, 0x95, 0x00, 0x05}, "149 link's"},
      {"82 name, numbers and u64", D::kCreateKeyValueWithNumbers,
       [&] { return StoreText(mDatabase->CreateKeyValue(String("c"), numbers, 1)); },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'c',
        0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x01, 0x02, 0x03, 0x04,  // count, numbers
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01},
       {0x00, 0x00, 0x00, 0x96, 0x00, 0x03}, "150 plain"},
      {"82 no numbers; handle 0, no kind read", D::kCreateKeyValueWithNumbers,
       [&] {
         // A typed null selects the overload that takes numbers; it is sent as a count of 0 with
         // no numbers after it.
         const smart_ptr<ArrayOfSimples<uint32_t>> none;
         return StoreText(mDatabase->CreateKeyValue(String("d"), none, 2));
       },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'd', 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02},
       {0x00, 0x00, 0x00, 0x00}, "null"},
  };
  RunSteps(kSteps);
  // 149 stands twice because both objects made on that handle were appended.
  EXPECT_EQ(Handles(mDatabase->get_KeyValues()), (Strings{"149", "149", "150"}));
}

TEST_F(DatabaseCaches, ANullStoreToDropIsRefusedBeforeSending) {
  const xException error = Raised([&] { mDatabase->DropKeyValue(nullptr); });
  EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
  // The empty command list shows that the null was caught on this side, before any request.
  EXPECT_TRUE(Commands(kDatabase).empty());
}

TEST_F(DatabaseCaches, LinksAreListedOnceByLookupsAndAlwaysByCreations) {
  auto& proxy = dynamic_cast<OC_Database&>(*mDatabase);
  smart_ptr<I_Link> first;
  // The creations send the name, a two-byte number, four zero bytes for the null argument and one
  // byte per flag. Step 84 thus ends in 00 02, 00 00 00 00, 01 00.
  const std::vector<Step> kSteps = {
      {"66 by name, a new link of kind 1", D::kGetLinkByName,
       [&] { first = mDatabase->get_Link(String("l")); return LinkText(first); },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'l'}, {0x00, 0x00, 0x00, 0xA1, 0x00, 0x01}, "161 plain"},
      {"67 by index, the registered link, no kind after it", D::kGetLinkByIndex,
       [&] {
         smart_ptr<I_Link> again = mDatabase->get_Link(1u);
         return again.get() == first.get() ? std::string("same") : LinkText(again);
       },
       {0x00, 0x00, 0x00, 0x01}, {0x00, 0x00, 0x00, 0xA1}, "same"},
      {"68 by id, a new link on values", D::kGetLinkByID,
       [&] { return LinkText(mDatabase->GetLinkByID(8)); },
       {0x00, 0x00, 0x00, 0x08}, {0x00, 0x00, 0x00, 0xA2, 0x00, 0x03}, "162 on values"},
      {"68 handle 0", D::kGetLinkByID, [&] { return LinkText(mDatabase->GetLinkByID(9)); },
       {0x00, 0x00, 0x00, 0x09}, {0x00, 0x00, 0x00, 0x00}, "null"},
      {"108 by text, the registered link again", D::kGetLinkByName,
       [&] { return mDatabase->get_Link("l") == first ? std::string("same") : "other"; },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'l'}, {0x00, 0x00, 0x00, 0xA1}, "same"},
      {"84 a creation", D::kCreateLink,
       [&] { return LinkText(mDatabase->CreateLink(String("c"), 2, nullptr, true, false)); },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'c', 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00},
       {0x00, 0x00, 0x00, 0xA3, 0x00, 0x02}, "163 plain"},
      {"105 a creation by text, on a registered handle", D::kCreateLink,
       [&] {
         // Handle 0xA1 is still registered for first, but a creation must return another object,
         // which makes 161 appear twice below.
         smart_ptr<I_Link> made = proxy.CreateLink(u"d", 1, nullptr, false, true);
         return made.get() == first.get() ? std::string("not new") : LinkText(made);
       },
       {0x00, 0x00, 0x00, 0x01, 0x00, 'd', 0x00,  // the name in UTF-16, low byte first
        0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01},
       {0x00, 0x00, 0x00, 0xA1, 0x00, 0x01}, "161 plain"},
      {"84 handle 0, no kind read", D::kCreateLink,
       [&] { return LinkText(mDatabase->CreateLink(String("e"), 1, nullptr, true, true)); },
       {0x00, 0x00, 0x00, 0x01, 0x01, 'e', 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01},
       {0x00, 0x00, 0x00, 0x00}, "null"},
  };
  RunSteps(kSteps);
  EXPECT_EQ(Handles(mDatabase->get_Links()), (Strings{"161", "162", "163", "161"}));

  // A drop takes out the first entry equal to its link, before its call.
  mMethods.OnError(kDatabase, D::kDropLink, 0x4F0205, "In use.");
  EXPECT_EQ(Raised([&] { mDatabase->DropLink(first); }).get_ErrorCode(), 0x4F0205u);
  // One of the two entries for 161 is removed, and the later one keeps its place at the end.
  EXPECT_EQ(Handles(mDatabase->get_Links()), (Strings{"162", "163", "161"}));
}

// The object-pointer field's target is listed in the database of the field's own table: the
// owner given to a factory-made field, the table the server names for the field a link of
// kind 0 is made as.
TEST_F(DatabaseCaches, AnObjectPointersTargetIsListedOnceInItsOwnersDatabase) {
  using F = OC_Gen_FldObjectPtr;
  smart_ptr<I_Table> owner = NewTable(0x51);
  // Kept referenced throughout, so that resolving handle 0x52 must return this very object.
  smart_ptr<I_Table> held = NewTable(0x52);
  ServeFieldList(0x53, TwoLongs(), 0);
  // The way from a field to the list: the field's table names its database, and the target is
  // listed there.
  mMethods.On(0x51, OC_Gen_Table::kGetDatabase,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(kDatabase); });
  // Sets the handle the peer gives as the field's target, then reads the target through the
  // pointer interface.
  const auto Target = [&](uint64_t inField, uint64_t inTarget, I_FldObjectPtr& inPointer) {
    mMethods.On(inField, F::kGetTarget,
                [inTarget](peer::ParamReader&, peer::ParamWriter& out) { out.Id(inTarget); });
    return inPointer.get_Target();
  };

  smart_ptr<I_Buffered_Field> field =
      MakeFieldProxy(true, 0x81, owner.get(), mConnection, kTypeObjectPtr, String());
  // QueryInterface returns an untyped pointer into the field, so it is used only while field is
  // held.
  auto* pointer = static_cast<I_FldObjectPtr*>(field->QueryInterface(I_FldObjectPtr::kInterfaceId));
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(Target(0x81, 0, *pointer), nullptr);
  // A null target is not listed.
  EXPECT_TRUE(mDatabase->get_Tables()->get_IsEmpty());
  // Taken before the loop because making the held table may already have sent commands.
  const size_t loads = Commands(0x52).size();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Target(0x81, 0x52, *pointer).get(), held.get());
  EXPECT_EQ(Commands(0x52).size(), loads + 2);  // each find reloads the held table
  EXPECT_EQ(Handles(mDatabase->get_Tables()), (Strings{"82"}));

  // Made for a link: the field asks the server whether it is nullable, and for its table.
  mMethods.On(0x83, OC_Gen_Field::kGetNullable,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  mMethods.On(0x83, OC_Gen_Field::kGetTable,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(0x51); });
  // No owner is passed here, unlike for the field above, so the field has to ask the peer for its
  // table.
  smart_ptr<I_Link> link = MakeLinkProxy(0x83, mConnection, 0);
  auto* linked = static_cast<I_FldObjectPtr*>(link->QueryInterface(I_FldObjectPtr::kInterfaceId));
  ASSERT_NE(linked, nullptr);
  smart_ptr<I_Table> made = Target(0x83, 0x53, *linked);
  // 83 is the decimal text of the table's handle 0x53, not the link's handle 0x83.
  EXPECT_EQ(HandleOf(made), "83");
  // The order matters: nullability is asked for when the field is made, and the table after the
  // target has been read.
  EXPECT_EQ(Commands(0x83), (std::vector<uint32_t>{OC_Gen_Field::kGetNullable, F::kGetTarget,
                                                    OC_Gen_Field::kGetTable}));
  // Both fields belong to table 0x51, so their targets meet in the same database's list, in the
  // order they were first read.
  EXPECT_EQ(Handles(mDatabase->get_Tables()), (Strings{"82", "83"}));
}

}  // namespace
}  // namespace zel::test
