// SQL statements: bindings kept on the client (each kind, NULL, rebinding, a new value at the
// end of the row, copied rows, refusals that change nothing), what execute, select and query
// send with them, the detached statement, and the way out of its database's list when it goes,
// also while the database drops it on another thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/ProxyMakers.h"
#include "schema/OC_Gen_Database.h"
#include "sql/OC_SqlStatement.h"
#include "tests/peer/sql_replies.h"
#include "tests/sql/cursor_fixture.h"
#include "tests/support/error_code.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

using osql::BindingRow;
using osql::BindingRows;
using osql::I_SqlStatement;

constexpr uint64_t kStatement = 0x5A;
// The peer answers this command with an empty reply, and the tests count it to see whether a
// statement that went has released its handle.
constexpr uint32_t kRelease = 12;
constexpr uint32_t kExecute = osql::OC_Gen_SqlStatement::kSqlExecute;
constexpr uint32_t kSelect = osql::OC_Gen_SqlStatement::kSqlSelect;
constexpr uint32_t kQuery4 = osql::OC_Gen_SqlStatement::kSqlQuery4;
constexpr uint32_t kClear = osql::OC_Gen_SqlStatement::kClearBindings;

// Every SQL database slot a statement does not use, answered with nothing.
class UnusedSqlDatabase : public osql::I_SqlDatabase {
 public:
  smart_ptr<I_SqlStatement> CreateSqlStatement(const String&) override { return nullptr; }
  void RemoveSqlStatement(smart_ptr<I_SqlStatement>) override {}
  I_SqlStatement* get_SqlStatement(uint32_t) override { return nullptr; }
  uint32_t get_SqlStatementCount() override { return 0; }
  smart_ptr<I_Cursor> SqlSelect(const String&, uint16_t, uint16_t, uint16_t,
                                smart_ptr<BindingRow>) override {
    return nullptr;
  }
  // Both overloads answer 0, so a count such as 3 seen by a test must have come from the peer and
  // not from this class.
  uint32_t SqlExecute(const String&, smart_ptr<BindingRows>) override { return 0; }
  uint32_t SqlExecute(const String&, smart_ptr<BindingRow>) override { return 0; }
  smart_ptr<osql::QueryResult> SqlQuery(const String&, uint16_t, uint16_t, uint16_t,
                                        smart_ptr<BindingRow>) override {
    return nullptr;
  }
  smart_ptr<osql::QueryResult> SqlQuery(const String&, uint16_t, uint16_t, uint16_t, uint16_t,
                                        smart_ptr<BindingRow>) override {
    return nullptr;
  }
  smart_ptr<osql::QueryResult> SqlQuery(const String&, uint16_t, uint16_t, uint16_t, uint16_t,
                                        smart_ptr<BindingRow>, smart_ptr<I_Location>) override {
    return nullptr;
  }
  uint32_t get_CursorCount() override { return 0; }
  I_Cursor* get_Cursor(uint32_t) override { return nullptr; }
  void Dump(smart_ptr<I_Location>, smart_ptr<I_Location>, uint32_t, bool, const char*) override {}
  smart_ptr<DumpResult> LoadDump(uint16_t, smart_ptr<I_Location>, smart_ptr<I_Location>,
                                 smart_ptr<I_Location>, const char*) override {
    return nullptr;
  }
  smart_ptr<I_Database> get_AsDatabase() override { return nullptr; }
};

// The SQL database as its statements see it: a statement list of plain pointers with their
// links, and the server's removal recorded (or refused).
class StatementDatabase final : public OC_Gen_Database,
                                public UnusedSqlDatabase,
                                public osql::SqlStatementOwner {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(StatementDatabase)

  I_Database* OwnerDatabasePart() noexcept override { return this; }
  void AddCursor(I_Cursor* inCursor) noexcept override { mCursors.push_back(inCursor); }
  void RemoveCursor(I_Cursor* inCursor) noexcept override { std::erase(mCursors, inCursor); }
  DTFormat ReadDateTimeFormat() override { return {}; }
  void WriteDateTimeFormat(const DTFormat&) override {}
  bool AddRefOwnerIfLive() noexcept override { return AddRefIfLive(); }
  // Converts to the I_SqlDatabase base, whose address can differ from that of the I_Database base
  // returned by OwnerDatabasePart. Compare such pointers only after a cast to the same interface.
  osql::I_SqlDatabase* OwnerSqlDatabase() noexcept override { return this; }
  // Compares addresses and never follows the pointer, so a statement may pass itself while it is
  // being destroyed. True means the entry was found and erased here; false means it was not in the
  // list, for instance because DropStatements came first.
  bool ForgetSqlStatement(const I_SqlStatement* inStatement) noexcept override {
    std::lock_guard<std::mutex> hold(mListLock);
    auto found = std::find_if(mStatements.begin(), mStatements.end(),
                              [&](const Entry& inEntry) { return inEntry.statement == inStatement; });
    if (found == mStatements.end()) return false;
    mStatements.erase(found);
    return true;
  }
  // The handle is recorded before the refusal is thrown, so a refused attempt counts too. mRemoved
  // is not under mListLock, so these calls have to stay on one thread.
  void RemoveSqlStatementOnServer(uint64_t inHandle) override {
    mRemoved.push_back(inHandle);
    if (mRefuseRemoval) throw xFeatureError(err::kFeature, "refused");
  }

  // Stores the statement's address together with a counted reference to its link. The link
  // therefore outlives the statement, and DropStatements can clear it without following an address
  // that may be stale.
  void Add(const smart_ptr<I_SqlStatement>& inStatement) {
    std::lock_guard<std::mutex> hold(mListLock);
    mStatements.push_back({inStatement.get(), osql::SqlStatementPartOf(inStatement.get())->OwnerLink()});
  }
  // What closing does to the statement list: each entry's link cleared, the statement itself
  // never touched.
  void DropStatements() {
    std::lock_guard<std::mutex> hold(mListLock);
    // The links are cleared with the list lock held, so a ForgetSqlStatement on another thread
    // sees the list either before the drop or after it, never half done.
    for (Entry& entry : mStatements) entry.link->Clear();
    mStatements.clear();
  }
  size_t StatementCount() {
    std::lock_guard<std::mutex> hold(mListLock);
    return mStatements.size();
  }

  struct Entry {
    // Used only for comparison once it is stored; it may not be followed, since the list holds no
    // reference to the statement.
    I_SqlStatement* statement;
    smart_ptr<osql::StatementOwnerLink> link;
  };
  // Guards mStatements alone. The other members are used without it.
  std::mutex mListLock;
  std::vector<Entry> mStatements;
  std::vector<I_Cursor*> mCursors;
  std::vector<uint64_t> mRemoved;
  // When set, RemoveSqlStatementOnServer throws after recording the handle.
  bool mRefuseRemoval = false;
};

const INTERFACE_ITEM StatementDatabase::sInterfaces[] = {
    InterfaceEntry<StatementDatabase, OC_Gen_Database, I_Connectable>(),
    InterfaceEntry<StatementDatabase, OC_Gen_Database, I_Database>(),
    kInterfaceEnd,
};

class SqlStatementTest : public PeerSessionTest {
 protected:
  void SetUp() override {
    // The fixture's statement releases its handle when it goes, so the peer needs an answer for
    // that command in every test, including those that never mention it.
    mTable.OnEmpty(kStatement, kRelease);
    PeerSessionTest::SetUp();
    mStatement = osql::MakeSqlStatementProxy(kStatement, mConnection, mDatabase.get());
    // Making the proxy tells it its database, but the database learns of the statement only
    // through this entry. Both are needed before the statement can leave the list in the usual
    // way.
    mDatabase->Add(mStatement);
  }
  // The order matters: the statement goes first because it still calls its database and sends a
  // release through the session, then the database, and the session last.
  void TearDown() override {
    mStatement.reset();
    mDatabase.reset();
    PeerSessionTest::TearDown();
  }
  // Null until the first binding or row is made, which differs from a list with no rows in it.
  smart_ptr<BindingRows> Rows() { return Part()->Bindings(); }
  osql::OC_SqlStatement_imp* Part() { return osql::SqlStatementPartOf(mStatement.get()); }
  // The one row's values.
  smart_ptr<BindingRow> OnlyRow() {
    smart_ptr<BindingRows> rows = Rows();
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. On failure the caller gets null and has to check for it.
    EXPECT_TRUE(rows && rows->get_Count() == 1);
    return rows && rows->get_Count() == 1 ? (*rows)[0] : nullptr;
  }
  // Counts over all requests of the session, whatever their target; each comparison adds 0 or 1.
  size_t Sent(uint32_t inMethod) const {
    size_t count = 0;
    for (const peer::Request& request : Requests()) count += request.command == inMethod;
    return count;
  }
  // Later matches overwrite earlier ones, so the newest request stays. If none was sent, the
  // result is a default request, which a test should not mistake for a real one.
  peer::Request Last(uint32_t inMethod) const {
    peer::Request last;
    for (const peer::Request& request : Requests()) {
      if (request.command == inMethod) last = request;
    }
    return last;
  }

  // Declared before mStatement so that, members being destroyed in reverse order, the database
  // outlives the statement even if TearDown has not reset them.
  smart_ptr<StatementDatabase> mDatabase{new StatementDatabase};
  smart_ptr<I_SqlStatement> mStatement;
};

// One binding of each kind at position 0 of a new statement: the value made, its contents.
struct BindCase {
  const char* name;
  // Lambdas without captures convert to plain function pointers, which lets the cases stand in a
  // constant table.
  void (*bind)(I_SqlStatement&);
  uint32_t type;
  bool (*holds)(const I_Value&);
};

const BindCase kBindCases[] = {
    {"Boolean", [](I_SqlStatement& s) { s.BindBoolean(0, true); }, kTypeBool,
     [](const I_Value& v) { return v.get_Boolean(); }},
    {"UInt8", [](I_SqlStatement& s) { s.BindUInt8(0, 200); }, kTypeByte,
     [](const I_Value& v) { return v.get_Byte() == 200; }},
    {"UInt16", [](I_SqlStatement& s) { s.BindUInt16(0, 60000); }, kTypeUShort,
     [](const I_Value& v) { return v.get_UShort() == 60000; }},
    {"Int16", [](I_SqlStatement& s) { s.BindInt16(0, -300); }, kTypeShort,
     [](const I_Value& v) { return v.get_Short() == -300; }},
    {"UInt32", [](I_SqlStatement& s) { s.BindUInt32(0, 4000000000u); }, kTypeULong,
     [](const I_Value& v) { return v.get_ULong() == 4000000000u; }},
    {"Int32", [](I_SqlStatement& s) { s.BindInt32(0, -7); }, kTypeLong,
     [](const I_Value& v) { return v.get_Long() == -7; }},
    {"UInt64", [](I_SqlStatement& s) { s.BindUInt64(0, 1ull << 60); }, kTypeULLong,
     [](const I_Value& v) { return v.get_ULLong() == 1ull << 60; }},
    {"Int64", [](I_SqlStatement& s) { s.BindInt64(0, -(1ll << 40)); }, kTypeLLong,
     [](const I_Value& v) { return v.get_LLong() == -(1ll << 40); }},
    {"Float", [](I_SqlStatement& s) { s.BindFloat(0, 1.5f); }, kTypeFloat,
     [](const I_Value& v) { return v.get_Float() == 1.5f; }},
    {"Double", [](I_SqlStatement& s) { s.BindDouble(0, 2.25); }, kTypeDouble,
     [](const I_Value& v) { return v.get_Double() == 2.25; }},
    {"String", [](I_SqlStatement& s) { s.BindString(0, String("abc")); }, kTypeString,
     [](const I_Value& v) { return v.get_String(-1).toUtf8() == "abc"; }},
    {"Binary", [](I_SqlStatement& s) { s.BindBinary(0, "xyz", 3); }, kTypeFixedBinary,
     [](const I_Value& v) { return v.get_String(-1).toUtf8() == "xyz"; }},
};

TEST_F(SqlStatementTest, EachBindingMakesOneValueOfItsKindMarkedRemote) {
  for (const BindCase& c : kBindCases) {
    SCOPED_TRACE(c.name);
    // A fresh list for each case. Otherwise position 0 would exist after the first one, and all
    // later bindings would be converted to Boolean instead of making a value of their own kind.
    mStatement->Bind(smart_ptr<BindingRows>(new BindingRows));  // an empty row list
    c.bind(*mStatement);
    smart_ptr<BindingRow> row = OnlyRow();
    ASSERT_TRUE(row && row->get_Count() == 1);
    // The row belongs to the statement and holds the value, so the reference stays good as long as
    // row does.
    const I_Value& value = *(*row)[0];
    EXPECT_EQ(value.get_Type(), c.type);
    EXPECT_TRUE(value.get_IsRemote());
    EXPECT_TRUE(value.get_IsNullable());
    EXPECT_FALSE(value.get_IsNull());
    EXPECT_TRUE(c.holds(value));
  }
  EXPECT_EQ(Requests().size(), 0u) << "binding sends nothing";
}

TEST_F(SqlStatementTest, NullIsAStringValueMarkedNull) {
  mStatement->BindNull(0);
  // This is the statement's own row and not a copy, so the binding made further down is visible
  // through the same pointer.
  smart_ptr<BindingRow> row = OnlyRow();
  ASSERT_TRUE(row && row->get_Count() == 1);
  EXPECT_EQ((*row)[0]->get_Type(), kTypeString);
  EXPECT_TRUE((*row)[0]->get_IsNull());
  mStatement->BindInt32(0, 12);  // the binding keeps its kind and takes the new contents
  EXPECT_EQ((*row)[0]->get_Type(), kTypeString);
  EXPECT_FALSE((*row)[0]->get_IsNull());
  EXPECT_EQ((*row)[0]->get_String(-1).toUtf8(), "12");
}

TEST_F(SqlStatementTest, RebindingReplacesAndANewValueGoesToTheEndOfTheRow) {
  mStatement->BindInt32(3, 1);  // position 3 of an empty row: the value lands at 0
  smart_ptr<BindingRow> row = OnlyRow();
  ASSERT_EQ(row->get_Count(), 1u);
  mStatement->BindInt32(0, 2);  // position 0 exists: replaced, not added
  ASSERT_EQ(row->get_Count(), 1u);
  EXPECT_EQ((*row)[0]->get_Long(), 2);
  mStatement->BindDouble(0, 9.0);  // a Long binding takes a Double's contents as a Long
  EXPECT_EQ((*row)[0]->get_Type(), kTypeLong);
  EXPECT_EQ((*row)[0]->get_Long(), 9);
  // Position 7 lies past the single value in the row, so no gap is filled: the text is appended
  // and lands at position 1.
  mStatement->BindString(7, String("end"));
  ASSERT_EQ(row->get_Count(), 2u);
  EXPECT_EQ((*row)[1]->get_String(-1).toUtf8(), "end");
}

TEST_F(SqlStatementTest, BindStringGrowsAnExistingBindingToTheText) {
  mStatement->BindString(0, String("a"));
  const String longer("a much longer text than before");
  mStatement->BindString(0, longer);
  smart_ptr<BindingRow> row = OnlyRow();
  // Two bytes for each character and two more: the 30 characters of the longer text need at least
  // 62 bytes. Room left at the size for "a" would cut the text.
  EXPECT_GE((*row)[0]->get_Allocated(), 2 * longer.length() + 2);
  EXPECT_EQ((*row)[0]->get_String(-1).toUtf8(), "a much longer text than before");
}

TEST_F(SqlStatementTest, BindValueCopiesTheValueGiven) {
  smart_ptr<I_Value> given = CreateValueLong(true);
  given->put_IsNull(false);
  given->put_Long(41);
  mStatement->BindValue(0, given);
  smart_ptr<BindingRow> row = OnlyRow();
  ASSERT_EQ(row->get_Count(), 1u);
  EXPECT_NE((*row)[0].get(), given.get()) << "a copy, not the caller's value";
  EXPECT_EQ((*row)[0]->get_Long(), 41);
  EXPECT_FALSE((*row)[0]->get_IsRemote()) << "a copy is not marked";
  // Changing the caller's value afterwards shows that the contents are not shared either.
  given->put_Long(42);
  EXPECT_EQ((*row)[0]->get_Long(), 41);
}

TEST_F(SqlStatementTest, MissingValueOrBytesAreRefusedBeforeAnythingChanges) {
  // The arguments are checked before the row list is created; in the other order a refused call
  // would leave an empty list behind, and execute sends that differently from no list.
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->BindValue(0, nullptr); }), err::kFeature);
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->BindBinary(0, nullptr, 4); }), err::kFeature);
  EXPECT_EQ(Rows(), nullptr) << "no row list was made";
  mStatement->BindInt32(0, 5);
  // The same refusals once more with a row in place, at an existing position and at a new one: the
  // row must neither lose its 5 nor grow.
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->BindValue(0, nullptr); }), err::kFeature);
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->BindBinary(1, nullptr, 1); }), err::kFeature);
  smart_ptr<BindingRow> row = OnlyRow();
  ASSERT_EQ(row->get_Count(), 1u);
  EXPECT_EQ((*row)[0]->get_Long(), 5);
  // A null pointer is refused only together with a length above zero.
  mStatement->BindBinary(1, nullptr, 0);  // no bytes to copy: an empty binary value
  EXPECT_EQ(row->get_Count(), 2u);
  // Bind is overloaded for one row and for a list of rows, so the null pointers need their type
  // spelled out; each overload has its own check.
  EXPECT_EQ(Raised([&] { mStatement->Bind(smart_ptr<BindingRow>()); }).get_ErrorString().toUtf8(),
            "inBindings == null");
  EXPECT_EQ(Raised([&] { mStatement->Bind(smart_ptr<BindingRows>()); }).get_ErrorString().toUtf8(),
            "inBindings == null");
  // The very same row object is still bound after both refusals.
  EXPECT_EQ(OnlyRow(), row);
}

TEST_F(SqlStatementTest, AddBindingRowCopiesTheFirstRowAndTheBindingsActOnTheNewOne) {
  mStatement->BindInt32(0, 1);
  mStatement->BindString(1, String("one"));
  mStatement->BindNull(2);
  mStatement->AddBindingRow();
  smart_ptr<BindingRows> rows = Rows();
  ASSERT_EQ(rows->get_Count(), 2u);
  // These references stay valid because rows keeps the list alive while the statement changes its
  // values.
  const BindingRow& first = *(*rows)[0];
  const BindingRow& second = *(*rows)[1];
  ASSERT_EQ(second.get_Count(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    // Different objects of the same type: the values themselves are copied, not just the pointers
    // to them. With shared values the rebinding below would change both rows.
    EXPECT_NE(second[i].get(), first[i].get());
    EXPECT_EQ(second[i]->get_Type(), first[i]->get_Type());
  }
  EXPECT_TRUE(second[2]->get_IsNull());
  // Position 0 now means the last row. The first keeps its 1, so rows are filled one after
  // another: bind, add a row, bind again.
  mStatement->BindInt32(0, 2);
  EXPECT_EQ(first[0]->get_Long(), 1);
  EXPECT_EQ(second[0]->get_Long(), 2);
}

TEST_F(SqlStatementTest, AddBindingRowWithoutRowsMakesOneEmptyRow) {
  mStatement->AddBindingRow();
  smart_ptr<BindingRow> row = OnlyRow();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->get_Count(), 0u);
}

TEST_F(SqlStatementTest, ExecuteSendsTheRowCountAndTheRows) {
  mTable.On(kStatement, kExecute,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.U32(3); });
  // One Int32 binding of 7 as it is sent. The same bytes are expected for the copy that
  // AddBindingRow makes, so a copied value must travel exactly like the original.
  const Bytes long7 = Join({{0x01}, Be32(kTypeLong), Be32(4), {0x01}, Be16(0), {0x00}, Be32(7)});
  EXPECT_EQ(mStatement->SqlExecute(), 3u);
  // A statement without a row list sends 4 bytes, one with an empty list 8, although the row count
  // is 0 in both.
  EXPECT_EQ(Last(kExecute).params, Be32(0)) << "never bound: the count alone";
  mStatement->Bind(smart_ptr<BindingRows>(new BindingRows));
  mStatement->SqlExecute();
  EXPECT_EQ(Last(kExecute).params, Join({Be32(0), Be32(0)})) << "an empty list: an empty array";
  mStatement->BindInt32(0, 7);
  mStatement->SqlExecute();
  // The first number counts the rows, the second the values in the only row.
  EXPECT_EQ(Last(kExecute).params, Join({Be32(1), Be32(1), long7})) << "one row: a value array";
  mStatement->AddBindingRow();
  mStatement->SqlExecute();
  // With several rows the shape changes: the row count, the length of the outer array, then each
  // row with its own value count of 1 in front.
  EXPECT_EQ(Last(kExecute).params, Join({Be32(2), Be32(2), Be32(1), long7, Be32(1), long7}))
      << "two rows: an array of value arrays";
}

TEST_F(SqlStatementTest, SelectAndQueryRefuseSeveralRowsAndSendAnEmptyArrayWithoutBindings) {
  ::peer::SelectReply select;
  ClientReply contents = ThreeRecords();
  contents.selectText = "select";
  select.contents = contents.Write(0x378);
  // The handler reads select by reference, so select has to live until the last call that the peer
  // answers with it.
  mTable.On(kStatement, kSelect, [&](peer::ParamReader&, peer::ParamWriter& outReply) {
    outReply.Raw(select.Write(0x378));
  });
  smart_ptr<I_Cursor> cursor = mStatement->SqlSelect(1, 4, 9);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->get_RecordCount(), 3u);
  // The three options in the order given, then a value array of length 0. Unlike execute, select
  // puts no row count in front.
  EXPECT_EQ(Last(kSelect).params, Join({Be16(1), Be16(4), Be16(9), Be32(0)}));
  EXPECT_EQ(mDatabase->mCursors, (std::vector<I_Cursor*>{cursor.get()}));

  mStatement->BindInt32(0, 1);
  mStatement->AddBindingRow();
  // Taken after the rows are bound, so the comparison below covers the three refused calls and
  // shows that they raise before anything is sent.
  const size_t before = Requests().size();
  EXPECT_EQ(Raised([&] { mStatement->SqlSelect(1, 4, 9); }).get_ErrorString().toUtf8(),
            "Using multi-row binding in SqlSelect()");
  // Both query forms share the check with select, and with it the text that names SqlSelect().
  EXPECT_EQ(Raised([&] { mStatement->SqlQuery(1, 4, 9); }).get_ErrorString().toUtf8(),
            "Using multi-row binding in SqlSelect()");
  EXPECT_EQ(Raised([&] { mStatement->SqlQuery(2, 1, 4, 9); }).get_ErrorString().toUtf8(),
            "Using multi-row binding in SqlSelect()");
  EXPECT_EQ(Requests().size(), before);
  EXPECT_EQ(Rows()->get_Count(), 2u) << "the bindings are as they were";
}

TEST_F(SqlStatementTest, TheFourOptionQuerySendsItsLeadingOptionFirst) {
  ::peer::QueryReply query;
  // 0x4 announces the number alone, so the reader takes 11 as the number and finds the 5 of the
  // last record id in the tail.
  query.values = 0x4;
  query.number = 11;
  query.lastRecID = 5;
  mTable.On(kStatement, kQuery4, [&](peer::ParamReader&, peer::ParamWriter& outReply) {
    outReply.Raw(query.Write(0x378));
  });
  mStatement->BindInt32(0, 7);
  // Four different options, so that two of them swapped on the way would show in the bytes sent.
  smart_ptr<osql::QueryResult> result = mStatement->SqlQuery(3, 2, 1, 8);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->get_AsULong(), 11u);
  EXPECT_EQ(result->get_LastRecID(), 5u);
  const Bytes long7 = Join({{0x01}, Be32(kTypeLong), Be32(4), {0x01}, Be16(0), {0x00}, Be32(7)});
  // One value array of length 1 follows the options, again without a row count.
  EXPECT_EQ(Last(kQuery4).params, Join({Be16(3), Be16(2), Be16(1), Be16(8), Be32(1), long7}));
}

TEST_F(SqlStatementTest, ClearBindingsDropsTheRowsThenTellsTheServer) {
  mTable.OnEmpty(kStatement, kClear);
  mStatement->BindInt32(0, 1);
  mStatement->ClearBindings();
  // Null and not an empty list: the statement is back to the state before its first binding.
  EXPECT_EQ(Rows(), nullptr);
  EXPECT_EQ(Sent(kClear), 1u);
  EXPECT_EQ(Sent(osql::OC_Gen_SqlStatement::kAddBindingRow), 0u);
}

TEST_F(SqlStatementTest, ADetachedStatementRefusesToRunButStillBindsAndSendsNothingWhenItGoes) {
  // The database clears the link while the statement is still alive, which is the state of a
  // statement that outlasts its database's closing.
  mDatabase->DropStatements();
  EXPECT_EQ(mStatement->get_SqlDatabase(), nullptr);
  EXPECT_EQ(Raised([&] { mStatement->SqlExecute(); }).get_ErrorString().toUtf8(),
            "Using invalid SqlStatement");
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->SqlSelect(1, 1, 0); }), err::kFeature);
  // Bindings are kept in the statement itself, so they need neither the database nor the server.
  mStatement->BindInt32(0, 1);
  EXPECT_EQ(OnlyRow()->get_Count(), 1u);
  mStatement.reset();
  // Neither a removal nor a release: once its link is cleared, a statement goes without a word to
  // the server.
  EXPECT_EQ(Requests().size(), 0u);
  EXPECT_TRUE(mDatabase->mRemoved.empty());
}

TEST_F(SqlStatementTest, AnAttachedStatementLeavesItsListThenAsksTheServer) {
  // The database has several base classes, so the cast picks the one whose address get_SqlDatabase
  // returns.
  EXPECT_EQ(mStatement->get_SqlDatabase().get(), static_cast<osql::I_SqlDatabase*>(mDatabase.get()));
  EXPECT_NE(mStatement->QueryInterface(I_SqlStatement::kInterfaceId), nullptr);
  EXPECT_EQ(mStatement->QueryInterface(I_Cursor::kInterfaceId), nullptr);
  // Drops the last reference, since the list holds only an address. The statement then takes
  // itself out of the list, asks the database to remove its handle on the server, and releases
  // that handle.
  mStatement.reset();
  EXPECT_EQ(mDatabase->StatementCount(), 0u);
  EXPECT_EQ(mDatabase->mRemoved, (std::vector<uint64_t>{kStatement}));
  EXPECT_EQ(Sent(kRelease), 1u);
  EXPECT_EQ(Last(kRelease).target, kStatement);
}

TEST_F(SqlStatementTest, AFailedRemovalLeavesNoEntryAndSkipsTheRelease) {
  mDatabase->mRefuseRemoval = true;
  // The refusal is thrown while the statement is being destroyed. That this line completes shows
  // the error is caught on the way and does not reach whoever drops the last reference.
  mStatement.reset();
  EXPECT_EQ(mDatabase->StatementCount(), 0u) << "the list holds no pointer to a dead statement";
  // The removal was tried once and not repeated.
  EXPECT_EQ(mDatabase->mRemoved.size(), 1u);
  // The release comes after the removal and depends on its success.
  EXPECT_EQ(Sent(kRelease), 0u);
}

// Under ASan: the database drops its statements while they go on other threads; neither side
// touches what the other has freed, and every statement leaves the list one way or the other.
TEST_F(SqlStatementTest, StatementsDyingWhileTheirDatabaseDropsThemTouchNothingFreed) {
  // The fixture's own statement leaves first, so each round starts with an empty list and the
  // count at its end speaks only for the four statements made in it.
  mStatement.reset();
  // Which side reaches an entry first changes from run to run; many rounds give both orders a
  // chance to occur.
  for (int round = 0; round < 50; ++round) {
    std::vector<smart_ptr<I_SqlStatement>> statements;
    for (int i = 0; i < 4; ++i) {
      // Made without a handle or a connection, so the round exercises only the list and the links
      // and needs no answers from the peer.
      statements.push_back(osql::MakeSqlStatementProxy(0, nullptr, mDatabase.get()));
      mDatabase->Add(statements.back());
    }
    // The dropper spins on this flag, so the cost of starting a thread is over before the race
    // begins and both sides set off close together.
    std::atomic<bool> go{false};
    std::thread dropper([&] {
      while (!go) std::this_thread::yield();
      mDatabase->DropStatements();
    });
    go = true;
    // Destroys the four statements one by one on this thread while the other walks the list. Each
    // of them either erases its own entry or finds that the drop has already taken it.
    statements.clear();
    // Joined before the count, so both sides are finished, and before go leaves scope, since the
    // thread uses it by reference.
    dropper.join();
    EXPECT_EQ(mDatabase->StatementCount(), 0u);
  }
}

}  // namespace
}  // namespace zel::test
