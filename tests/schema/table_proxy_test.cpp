// The table proxy against the peer: its field list at every level gate, reuse of fields across
// table proxies, the lookups, the field order, the field changes, its three connectable parts
// and the tables the database hands out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors/xException.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyMakers.h"
#include "runtime/rows/RecordBufferDynamic.h"
#include "schema/OC_Gen_Database.h"
#include "tests/schema/schema_fixture.h"
#include "tests/schema/table_fixture.h"
#include "tests/support/fake_field.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

constexpr uint64_t kDatabase = 0x61;

// The system fields, the described field, then the Long field "after" (id 9) on kUserB.
std::vector<FieldDesc> WithAfter(const FieldDesc& inDescribed) {
  std::vector<FieldDesc> fields = SystemFields();
  fields.push_back(inDescribed);
  fields.push_back(LongField(kUserB, "after", 9));
  return fields;
}

class TableProxy : public TableTest {
 protected:
  smart_ptr<I_Table> Made() { return MakeTableProxy(kTable, mConnection); }
  static OC_Table_imp& Imp(const smart_ptr<I_Table>& inTable) {
    return *dynamic_cast<OC_Table_imp*>(inTable.get());
  }
};

// The level gates of a description: every item the level sends is read, in the order of the
// setters, and nothing more (the field after it is read from the right place).
TEST_F(TableProxy, TheFieldListIsReadAtEveryLevelGateInSetterOrder) {
  const std::vector<std::string> kCommon = {
      "name n", "nullable 1", "maxLength 4", "isMethod 0", "indexed 1", "unique 0", "id 3",
      "storage 16", "stringFlag 0"};
  struct Case {
    uint16_t level;
    std::vector<std::string> tail;  // after the common setters
  };
  const std::vector<Case> kCases = {
      {0x362, {"array 0 0", "default none"}},                                   // 866
      {0x363, {"array 0 0", "default none"}},                                   // 867
      {0x364, {"array 0 0", "default none"}},                                   // 868
      {0x365, {"array 0 0", "default none", "expression x+1"}},                 // 869
      {0x36F, {"array 0 0", "default none", "expression x+1"}},                 // 879
      {0x370, {"array 0 0", "default none", "expression x+1", "p47 5", "p48 4294967295"}},  // 880
      {0x371, {"array 1 2", "default none", "expression x+1", "p47 5", "p48 4294967295"}},  // 881
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.level);
    Start(c.level);
    FieldDesc recorded = LongField(kUserA, "n", 3);
    recorded.nullable = true;
    recorded.indexed = true;
    recorded.storageSize = 16;
    recorded.arrayParameters = std::pair<uint32_t, uint32_t>(1, 2);
    recorded.defaultExpression = "x+1";
    recorded.property47 = 5;
    recorded.property48 = -1;
    ServeFieldList(kTable, WithAfter(recorded), 0);
    ServeRows(kTable, {});

    std::vector<std::string> calls;
    smart_ptr<I_Buffered_Field> field = Recording(kUserA, &calls);
    smart_ptr<I_Table> table = Made();
    std::vector<std::string> expected = kCommon;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(calls, expected);
    ASSERT_EQ(table->get_FieldCount(), 2);
    EXPECT_EQ(table->get_Field(uint16_t{1}).get(), static_cast<I_Field*>(field.get()));
    ASSERT_TRUE(table->get_Field(uint16_t{2}));
    EXPECT_EQ(table->get_Field(uint16_t{2})->get_Name().toUtf8(), "after");
    EXPECT_EQ(table->get_Field(uint16_t{2})->get_ID(), 9);

    table.reset();
    field.reset();
    EndSession();
  }
}

TEST_F(TableProxy, AProperty47OfZeroSendsNoProperty48AndLeavesBoth) {
  Start(0x378);
  FieldDesc described = LongField(kUserA, "n", 3);  // property47 0
  ServeFieldList(kTable, WithAfter(described), 0);
  ServeRows(kTable, {});
  std::vector<std::string> calls;
  smart_ptr<I_Buffered_Field> field = Recording(kUserA, &calls);
  smart_ptr<I_Table> table = Made();
  for (const std::string& call : calls) EXPECT_EQ(call.rfind("p4", 0), std::string::npos) << call;
  EXPECT_EQ(table->get_Field(String("AFTER"))->get_ID(), 9);
}

TEST_F(TableProxy, TheLookupsAnswerFromTheListAndNullOutsideIt) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  const size_t requests = Requests().size();
  EXPECT_EQ(table->get_FieldCount(), 2);
  EXPECT_EQ(table->get_Field(uint16_t{0})->get_Name().toUtf8(), "OID");  // the last system field
  EXPECT_EQ(table->get_Field(uint16_t{2})->get_Name().toUtf8(), "b");
  EXPECT_FALSE(table->get_Field(uint16_t{3}));
  EXPECT_FALSE(table->get_Field(uint16_t{0xFFFF}));  // 32-bit position, past the end
  EXPECT_EQ(table->get_Field(String("recid"))->get_Name().toUtf8(), "RecID");
  EXPECT_FALSE(table->get_Field(String("c")));
  EXPECT_EQ(table->get_FieldByID(4)->get_Name().toUtf8(), "b");
  EXPECT_FALSE(table->get_FieldByID(77));
  EXPECT_EQ(table->get_Fields()->get_Count(), 4u);
  EXPECT_EQ(Requests().size(), requests);  // all answered here
}

TEST_F(TableProxy, WithoutSystemFieldsIndexZeroIsNull) {
  Start();
  ServeFieldList(kTable, {LongField(kUserA, "a", 3)}, 0, 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  EXPECT_EQ(table->get_FieldCount(), 1);
  EXPECT_FALSE(table->get_Field(uint16_t{0}));
  EXPECT_EQ(table->get_Field(uint16_t{1})->get_Name().toUtf8(), "a");
}

TEST_F(TableProxy, AFieldCountAboveTheLimitOrBeyondTheReplyIsMalformed) {
  Start();
  ServeRows(kTable, {});
  struct Case {
    const char* name;
    uint16_t user;
    uint16_t system;
  };
  for (const Case& c : {Case{"above 0xFFFF", 0xFFFF, 2}, Case{"beyond the bytes", 40, 2}}) {
    SCOPED_TRACE(c.name);
    mMethods.OnCoded(kTable, kFieldList, [c](peer::ParamReader&, peer::ParamWriter& out) {
      out.U16(c.user).U16(c.system).U32(0);
      return uint32_t{9};
    });
    EXPECT_EQ(Raised([&] { Made(); }).get_ErrorCode(), err::kMalformedFrame);
    EXPECT_FALSE(mConnection->get_StubRegistry()->Find(kTable));  // the failed proxy left
  }
}

TEST_F(TableProxy, AFieldListReplyOtherThanNineRaisesTheServersError) {
  Start();
  mMethods.OnError(kTable, kFieldList, 0x7001, "No such table.");
  const xException error = Raised([&] { Made(); });
  EXPECT_EQ(error.get_ErrorCode(), 0x7001u);
}

// Fields live in the connection's registry: a second table proxy on the same handle finds
// the same field objects and binds them to itself; a table that dies lets its fields go.
TEST_F(TableProxy, FieldsAreReusedAcrossTableProxiesAndRebound) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> first = Made();
  smart_ptr<I_Field> a = first->get_Field(String("a"));
  EXPECT_EQ(a->get_Table().get(), first.get());
  first.reset();
  EXPECT_FALSE(a->get_Table());  // detached, not dangling

  smart_ptr<I_Table> second = Made();
  EXPECT_EQ(second->get_Field(String("a")).get(), a.get());
  EXPECT_EQ(a->get_Table().get(), second.get());
}

// A reload that names the same fields keeps the list object; one where a field is gone
// replaces it, and the record buffer reads rows of the new shape at once.
TEST_F(TableProxy, TheListIsReplacedWhenAFieldDisappears) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 2);
  ServeRows(kTable, {{10, 20}, {11, 21}});
  smart_ptr<I_Table> table = Made();
  OC_Table_imp& imp = Imp(table);
  const FieldList* before = imp.FieldListObject().get();
  ASSERT_TRUE(table->FirstRecord());
  EXPECT_EQ(LongOf(*table, "b"), 20);

  imp.LoadFields();  // the same fields in the same order: kept
  EXPECT_EQ(imp.FieldListObject().get(), before);

  smart_ptr<I_Field> a = table->get_Field(String("a"));
  std::vector<FieldDesc> withoutA = SystemFields();
  withoutA.push_back(LongField(kUserB, "b", 4));
  ServeFieldList(kTable, withoutA, 2);
  ServeRows(kTable, {{30}, {31}});  // the rows now carry b only
  imp.LoadFields();  // every field found again, none new: replaced all the same
  EXPECT_NE(imp.FieldListObject().get(), before);
  EXPECT_EQ(table->get_FieldCount(), 1);
  EXPECT_FALSE(table->get_Field(String("a")));
  EXPECT_FALSE(a->get_Table());  // no longer this table's
  EXPECT_EQ(LongOf(*table, "b"), 30);  // the window was fetched with the new fields
  ASSERT_TRUE(table->NextRecord());
  EXPECT_EQ(LongOf(*table, "b"), 31);
}

TEST_F(TableProxy, TheFieldOrderIsAppliedOnlyWhenItNamesEveryFieldOnce) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  OC_Table_imp& imp = Imp(table);
  struct Case {
    const char* name;
    std::vector<std::string> names;
    uint16_t count;
    std::string order;  // the user fields afterwards
  };
  const std::vector<Case> kCases = {
      {"none", {}, 0, "a b"},
      {"fewer", {"b"}, 1, "a b"},
      {"unknown name", {"b", "c"}, 2, "a b"},
      {"twice the same", {"b", "B"}, 2, "a b"},
      {"a system field for a user field", {"b", "RecID"}, 2, "a b"},
      {"every field", {"B", "a"}, 2, "b a"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    mMethods.On(kTable, kFieldOrder, [c](peer::ParamReader&, peer::ParamWriter& out) {
      out.U16(c.count);
      for (const std::string& name : c.names) out.StrA(name);
    });
    imp.LoadFieldOrder();
    std::string order = table->get_Field(uint16_t{1})->get_Name().toUtf8() + " " +
                        table->get_Field(uint16_t{2})->get_Name().toUtf8();
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(table->get_Field(uint16_t{0})->get_Name().toUtf8(), "OID");
  }
}

TEST_F(TableProxy, NullFieldArgumentsAreRefusedBeforeSending) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  const size_t requests = Requests().size();
  for (auto call : {std::function<void()>([&] { table->DropField(nullptr); }),
                    std::function<void()>([&] { table->ChangeType(nullptr, 8, 0, nullptr); })}) {
    const xException error = Raised(call);
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), "inField == null");
  }
  EXPECT_EQ(Requests().size(), requests);
}

TEST_F(TableProxy, AFieldThatIsNoProxyIsRefusedBeforeSending) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  const size_t requests = Requests().size();
  smart_ptr<I_Field> fake(new FakeField());
  const xException error = Raised([&] { table->ChangeType(fake, 8, 0, nullptr); });
  EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
  EXPECT_EQ(error.get_ErrorString().toUtf8().rfind("inField ", 0), 0u);
  EXPECT_EQ(Requests().size(), requests);
}

TEST_F(TableProxy, DropFieldSendsTheHandleAndTakesTheFieldOut) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  mMethods.OnEmpty(kTable, OC_Gen_Table::kDropField);
  smart_ptr<I_Field> a = table->get_Field(String("a"));
  table->DropField(a);
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x02, 0x01}));  // the field's handle
  EXPECT_EQ(table->get_FieldCount(), 1);
  EXPECT_FALSE(table->get_Field(String("a")));
  EXPECT_FALSE(a->get_Table());
}

TEST_F(TableProxy, ChangeTypeReloadsAndAnswersTheRegisteredField) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  smart_ptr<I_Field> a = table->get_Field(String("a"));
  mMethods.On(kTable, OC_Gen_Table::kChangeType,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(kUserA); });
  smart_ptr<I_Field> changed = table->ChangeType(a, 9, 1, nullptr);
  EXPECT_EQ(changed.get(), a.get());
  EXPECT_EQ(Requests()[Requests().size() - 2].params,
            (Bytes{0x00, 0x00, 0x02, 0x01,    // the field's handle
                   0x00, 0x00, 0x00, 0x09,    // type
                   0x00, 0x01,                // parameter
                   0x00, 0x00, 0x00, 0x00}));  // no properties
  EXPECT_EQ(Requests().back().command, kFieldList);
}

// A table whose database is the test's, open or not.
class FakeDatabase final : public OC_Gen_Database {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  bool mOpen = false;
  bool get_IsOpen() override { return mOpen; }
  ZEL_COUNTED_OBJECT(FakeDatabase)

 private:
  ~FakeDatabase() override = default;
};
const INTERFACE_ITEM FakeDatabase::sInterfaces[] = {
    InterfaceEntry<FakeDatabase, OC_Gen_Database, I_Database>(),
    kInterfaceEnd,
};

class TableOnDatabase final : public OC_Table {
 public:
  smart_ptr<FakeDatabase> mDatabase{new FakeDatabase};
  smart_ptr<I_Database> get_Database() override { return mDatabase; }

 private:
  ~TableOnDatabase() override = default;
};

TEST_F(TableProxy, CreateFieldOnAnOpenAndAClosedDatabaseAroundLevel887) {
  struct Case {
    const char* name;
    uint16_t level;
    bool open;
  };
  const std::vector<Case> kCases = {
      {"open, 886", 0x376, true},
      {"closed, 886", 0x376, false},
      {"open, 887", 0x377, true},
      {"closed, 887", 0x377, false},
  };
  constexpr uint64_t kNew = 0x203;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(c.level);
    ServeFieldList(kTable, TwoLongs(), 2);
    ServeRows(kTable, {{10, 20}, {11, 21}});
    smart_ptr<I_Table> table = MakeProxy<TableOnDatabase, I_Table>(
        kTable, mConnection, [](TableOnDatabase& ioTable) { ioTable.LoadFields(); });
    dynamic_cast<TableOnDatabase&>(*table).mDatabase->mOpen = c.open;
    ASSERT_TRUE(table->FirstRecord());

    std::vector<FieldDesc> withNew = TwoLongs();
    withNew.push_back(LongField(kNew, "c", 5));
    ServeFieldList(kTable, withNew, 2);
    ServeRows(kTable, {{10, 20, 30}, {11, 21, 31}});  // the server's rows have c now
    const uint16_t level = c.level;
    mMethods.On(kTable, OC_Gen_Table::kCreateField, [=](peer::ParamReader&, peer::ParamWriter& out) {
      out.Id(kNew);
      if (c.open) return;
      if (level < 0x377) {
        out.I32(8);
      } else {
        peer::WriteFieldDescription(out, LongField(kNew, "c", 5), level, true);
      }
    });
    smart_ptr<I_Field> created = table->CreateField(String("c"), 8, 0, nullptr);
    ASSERT_TRUE(created);
    Bytes expected = {0x00, 0x00, 0x00, 0x01, 0x01, 'c',  // name
                      0x00, 0x00, 0x00, 0x08,              // type
                      0x00, 0x00,                          // parameter
                      0x00, 0x00, 0x00, 0x00};             // no properties
    if (c.level >= 0x377) expected.push_back(c.open ? 0x01 : 0x00);  // the database is open
    std::vector<peer::Request> requests = Requests();
    size_t at = requests.size();
    while (at > 0 && requests[at - 1].command != OC_Gen_Table::kCreateField) --at;
    ASSERT_GT(at, 0u);
    EXPECT_EQ(requests[at - 1].params, expected);
    EXPECT_EQ(requests.size() - at, c.open ? 1u : 0u);  // the open database reloads the list
    EXPECT_EQ(table->get_FieldCount(), 3);
    EXPECT_EQ(table->get_Field(uint16_t{3}).get(), created.get());
    if (!c.open && c.level >= 0x377) {
      EXPECT_EQ(created->get_Name().toUtf8(), "c");  // from the description
    }
    // The new field has rows in the record buffer's window: a row store reaches it safely.
    auto* buffered = dynamic_cast<I_Buffered_Field*>(created.get());
    ASSERT_NE(buffered, nullptr);
    EXPECT_TRUE(buffered->get_HasRows());
    EXPECT_EQ(created->get_Table().get(), table.get());

    table.reset();
    created.reset();
    EndSession();
  }
}

// The three connectable parts are kept on one handle and connection, whichever part is set.
TEST_F(TableProxy, TheThreePartsAgreeWhicheverIsSet) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  auto& object = dynamic_cast<OC_Table&>(*table);
  auto* localizable = static_cast<I_Localizable*>(table->QueryInterface(I_Localizable::kInterfaceId));
  auto* encryptable = static_cast<I_Encryptable*>(table->QueryInterface(I_Encryptable::kInterfaceId));
  ASSERT_NE(localizable, nullptr);
  ASSERT_NE(encryptable, nullptr);
  EXPECT_EQ(static_cast<I_Table*>(table->QueryInterface(I_Table::kInterfaceId)), table.get());
  EXPECT_EQ(object.TablePart().get_RemoteID(), kTable);
  EXPECT_EQ(object.LocalizablePart().get_RemoteID(), kTable);
  EXPECT_EQ(object.EncryptablePart().get_RemoteID(), kTable);
  for (OC_Connectable_Imp* part :
       {&object.TablePart(), &object.LocalizablePart(), &object.EncryptablePart()}) {
    static uint64_t handle = 0x900;
    ++handle;
    static_cast<I_Connectable*>(part)->put_RemoteID(handle);
    EXPECT_EQ(object.TablePart().get_RemoteID(), handle);
    EXPECT_EQ(object.LocalizablePart().get_RemoteID(), handle);
    EXPECT_EQ(object.EncryptablePart().get_RemoteID(), handle);
  }
  static_cast<I_Connectable&>(object.EncryptablePart()).put_Connection(nullptr);
  EXPECT_FALSE(object.TablePart().get_Connection());
  EXPECT_FALSE(object.LocalizablePart().get_Connection());
  static_cast<I_Connectable&>(object.TablePart()).put_RemoteID(kTable);
  static_cast<I_Connectable&>(object.LocalizablePart()).put_Connection(mConnection);
  EXPECT_EQ(object.EncryptablePart().get_Connection().get(), mConnection.get());
  // One count for the whole object, through any part.
  const uint32_t count = table->AddRef();
  EXPECT_EQ(encryptable->Release(), count - 1);
}

// The table answers the ids of its five parts; its connectable part carries its handle and
// connection; the last release takes it out of the registry, and the next maker makes anew.
TEST_F(TableProxy, TheInterfaceTableAnswersItsPartsAndTheLastReleaseLeavesTheRegistry) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = Made();
  auto* part = static_cast<I_Connectable*>(table->QueryInterface(I_Connectable::kInterfaceId));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->get_RemoteID(), kTable);
  EXPECT_EQ(part->get_Connection().get(), mConnection.get());
  EXPECT_NE(table->QueryInterface(I_ForeignPlugin::kInterfaceId), nullptr);
  EXPECT_EQ(table->QueryInterface(I_Database::kInterfaceId), nullptr);
  EXPECT_EQ(table->QueryInterface(0), nullptr);
  EXPECT_EQ(table->AddRef(), 2u);
  EXPECT_EQ(table->Release(), 1u);
  EXPECT_TRUE(mConnection->get_StubRegistry()->Find(kTable));
  table.reset();
  EXPECT_FALSE(mConnection->get_StubRegistry()->Find(kTable));
  smart_ptr<I_Table> again = Made();
  EXPECT_TRUE(mConnection->get_StubRegistry()->Find(kTable));
}

TEST_F(TableProxy, TheDatabaseHandsOutTablesMadeAndFoundAgain) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Database> database = MakeProxy<DatabaseProbe, I_Database>(kDatabase, mConnection);
  const auto handleReply = [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(kTable); };
  mMethods.On(kDatabase, OC_Gen_Database::kGetTableByName, handleReply);
  mMethods.On(kDatabase, OC_Gen_Database::kGetTableByIndex, handleReply);
  mMethods.On(kDatabase, OC_Gen_Database::kGetTableByID, handleReply);
  mMethods.On(kDatabase, OC_Gen_Database::kCreateTable, handleReply);

  smart_ptr<I_Table> byName = database->get_Table(String("t"));
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->get_FieldCount(), 2);
  const size_t loads = [&] {
    size_t n = 0;
    for (uint32_t command : Commands(kTable)) n += command == kFieldList;
    return n;
  }();
  EXPECT_EQ(database->get_Table(uint32_t{1}).get(), byName.get());  // found again, refreshed
  EXPECT_EQ(database->GetTableByID(7).get(), byName.get());
  size_t after = 0;
  for (uint32_t command : Commands(kTable)) after += command == kFieldList;
  EXPECT_EQ(after, loads + 2);
  EXPECT_EQ(Requests()[Requests().size() - 2].params, (Bytes{0x00, 0x00, 0x00, 0x07}));

  smart_ptr<I_Table> created = database->CreateTable(String("u"), 1, 2, 3);
  ASSERT_TRUE(created);
  EXPECT_NE(created.get(), byName.get());  // a creation always makes a new proxy
}

// A record buffer that notes, as it goes, how many references its watched field has.
class WatchedBuffer final : public DynamicBuffer {
 public:
  using DynamicBuffer::DynamicBuffer;
  I_Field* mWatched = nullptr;
  uint32_t* mCountAtEnd = nullptr;

 private:
  ~WatchedBuffer() override {
    if (mWatched == nullptr || mCountAtEnd == nullptr) return;
    *mCountAtEnd = mWatched->AddRef() - 1;
    mWatched->Release();
  }
};

class TableWithWatchedBuffer final : public OC_Table {
 public:
  void CreateRecordBuffer() override {
    const OC_Gen_Table& part = *this;
    smart_ptr<I_RecordBuffer> buffer(new WatchedBuffer(
        mRecordCount, mRowsPerPage, mFields, part.Connection(), part.get_RemoteID(), true));
    mRecordBuffer = std::move(buffer);
  }

 private:
  ~TableWithWatchedBuffer() override = default;
};

// The buffer reads the field list without counting it: when the table goes, the buffer goes
// while the list still holds its fields.
TEST_F(TableProxy, TheRecordBufferGoesBeforeTheFieldList) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);
  ServeRows(kTable, {});
  smart_ptr<I_Table> table = MakeProxy<TableWithWatchedBuffer, I_Table>(
      kTable, mConnection, [](TableWithWatchedBuffer& ioTable) { ioTable.LoadFields(); });
  smart_ptr<I_Field> a = table->get_Field(String("a"));
  auto& buffer = dynamic_cast<WatchedBuffer&>(*Imp(table).RecordBufferObject());
  const uint32_t held = a->AddRef() - 1;  // the test's reference, the list's and the rest
  a->Release();
  uint32_t atEnd = 0;
  buffer.mWatched = a.get();
  buffer.mCountAtEnd = &atEnd;
  table.reset();
  EXPECT_EQ(atEnd, held) << "the list let its fields go before the buffer went";
}

}  // namespace
}  // namespace zel::test
