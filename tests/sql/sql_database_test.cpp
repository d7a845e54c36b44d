// The SQL database proxy against the test peer: its creation on the session (and the failures
// that build nothing), its interface table, the statement and cursor lists with their registry
// hits, the requests with their bindings, the fallbacks to the embedded database, close
// draining both lists, and destruction.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ostrana/SqlDatabase.h"
#include "platform/files/Location.h"
#include "platform/managers/DatabaseManager.h"
#include "runtime/errors/Errors.h"
#include "sql/OC_SqlDatabase.h"
#include "sql/OC_SqlStatement.h"
#include "tests/peer/sql_replies.h"
#include "tests/peer/transfer_peer.h"
#include "tests/sql/cursor_fixture.h"
#include "tests/support/error_code.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

using osql::I_SqlDatabase;
using osql::I_SqlStatement;
using osql::OC_Gen_SqlDatabase;

constexpr uint64_t kConnectionId = 0x1234;  // the session peer's
constexpr uint32_t kCreateDatabase = 6;
constexpr uint32_t kRelease = 12;
constexpr uint64_t kDatabase = 0x61;
constexpr uint64_t kOtherDatabase = 0x62;

// How the peer answers system method 6: the next handle, or the server's error.
struct Creation {
  std::mutex lock;
  std::vector<uint64_t> handles{kDatabase, kOtherDatabase};
  uint32_t errorCode = 0;
  size_t asked = 0;
};

class SqlDatabaseTest : public PeerSessionTest {
 protected:
  void SetUp() override {
    peer::SessionSettings settings;
    mTable.Serve(settings);
    settings.methods = [table = std::move(settings.methods), creation = mCreation](
                           const peer::Request& inRequest, bool inWideIds) {
      if (inRequest.command != kCreateDatabase || inRequest.target != kConnectionId) {
        return table(inRequest, inWideIds);
      }
      std::lock_guard<std::mutex> hold(creation->lock);
      peer::ScriptedReply reply;
      reply.errorCode = creation->errorCode;
      reply.errorMessage = "refused";
      reply.target = creation->asked < creation->handles.size() ? creation->handles[creation->asked] : 0;
      ++creation->asked;
      return reply;
    };
    mPeer = peer::SessionPeer::Start(std::move(settings), peer::SessionPeer::Options{},
                                     mTransfers.Handler());
    ASSERT_NE(mPeer, nullptr);
    mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                            nullptr, mPeer->port(), 5);
    mConnection->Open();
    mTable.OnEmpty(kDatabase, kRelease);
    mTable.OnEmpty(kOtherDatabase, kRelease);
  }
  void TearDown() override {
    for (const smart_ptr<I_SqlDatabase>& database : mCreated) LetManagerGo(database);
    mCreated.clear();
    mDatabase.reset();
    Stop();
  }
  // A new SQL database; the database manager holds it too, until the test lets it go.
  smart_ptr<I_SqlDatabase> Create() {
    smart_ptr<I_SqlDatabase> database = oclient::CreateSqlDatabase(mConnection);
    mCreated.push_back(database);
    return database;
  }
  // The manager's reference is given back, as at the library's last stop.
  static void LetManagerGo(const smart_ptr<I_SqlDatabase>& inDatabase) {
    DatabaseManager::get_DatabaseManager()->Unregister(inDatabase->get_AsDatabase().get());
  }
  size_t Sent(uint64_t inTarget, uint32_t inMethod) const {
    size_t count = 0;
    for (const peer::Request& request : Requests()) {
      count += request.target == inTarget && request.command == inMethod;
    }
    return count;
  }
  peer::Request Last(uint32_t inMethod) const {
    peer::Request last;
    for (const peer::Request& request : Requests()) {
      if (request.command == inMethod) last = request;
    }
    return last;
  }
  void AnswerStatement(uint64_t inDatabase, uint64_t inHandle) {
    mTable.On(inDatabase, OC_Gen_SqlDatabase::kCreateSqlStatement,
              [inHandle](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Id(inHandle); });
    mTable.OnEmpty(inHandle, kRelease);
    mTable.OnEmpty(inDatabase, OC_Gen_SqlDatabase::kRemoveSqlStatement);
  }
  void AnswerClientSelect(uint64_t inDatabase) {
    mTable.On(inDatabase, OC_Gen_SqlDatabase::kSqlSelect,
              [](peer::ParamReader&, peer::ParamWriter& outReply) {
                ::peer::SelectReply select;
                ClientReply contents = ThreeRecords();
                contents.selectText = "select";
                select.contents = contents.Write(0x378);
                outReply.Raw(select.Write(0x378));
              });
  }

  std::shared_ptr<Creation> mCreation = std::make_shared<Creation>();
  peer::TransferPeer mTransfers;  // scripts set before SetUp's start are served
  std::vector<smart_ptr<I_SqlDatabase>> mCreated;
  smart_ptr<I_SqlDatabase> mDatabase;
};

TEST_F(SqlDatabaseTest, ANullConnectionIsRefusedBeforeAnythingIsSent) {
  EXPECT_EQ(ErrorCodeOf([] { oclient::CreateSqlDatabase(nullptr); }), err::kNullConnection);
}

TEST_F(SqlDatabaseTest, AFailedCreationBuildsAndRegistersNothing) {
  mCreation->errorCode = 0x1234;
  EXPECT_EQ(ErrorCodeOf([&] { Create(); }), 0x1234u);
  mCreation->errorCode = 0;
  mCreation->handles = {0};
  EXPECT_EQ(ErrorCodeOf([&] { Create(); }), err::kMalformedFrame) << "handle 0 names no database";
  EXPECT_EQ(mConnection->get_StubRegistry()->get_Count(), 0u);
  EXPECT_EQ(Requests().size(), 0u) << "nothing is released that was never made";
}

TEST_F(SqlDatabaseTest, ANewDatabaseAnswersItsInterfacesAndHoldsNothing) {
  mDatabase = Create();
  ASSERT_NE(mDatabase, nullptr);
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 0u);
  EXPECT_EQ(mDatabase->get_SqlStatement(1), nullptr);
  EXPECT_EQ(mDatabase->get_CursorCount(), 0u);
  EXPECT_EQ(mDatabase->get_Cursor(1), nullptr);
  EXPECT_EQ(mDatabase->QueryInterface(I_SqlDatabase::kInterfaceId), mDatabase.get());
  EXPECT_EQ(mDatabase->QueryInterface(I_SqlStatement::kInterfaceId), nullptr);
  auto* connectable =
      static_cast<I_Connectable*>(mDatabase->QueryInterface(I_Connectable::kInterfaceId));
  ASSERT_NE(connectable, nullptr);
  EXPECT_EQ(connectable->get_RemoteID(), kDatabase);
  smart_ptr<I_Database> database = mDatabase->get_AsDatabase();
  EXPECT_EQ(database.get(), mDatabase->QueryInterface(I_Database::kInterfaceId));
  EXPECT_EQ(Requests().size(), 0u);
}

TEST_F(SqlDatabaseTest, CreateSqlStatementListsEachStatementOnce) {
  mDatabase = Create();
  mTable.On(kDatabase, OC_Gen_SqlDatabase::kCreateSqlStatement,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Id(0); });
  EXPECT_EQ(mDatabase->CreateSqlStatement(String("x")), nullptr);
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 0u);
  AnswerStatement(kDatabase, 0x70);
  smart_ptr<I_SqlStatement> first = mDatabase->CreateSqlStatement(String("select 1"));
  smart_ptr<I_SqlStatement> again = mDatabase->CreateSqlStatement(String("select 1"));
  EXPECT_EQ(first, again) << "a handle the server gave before names the same statement";
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 1u);
  EXPECT_EQ(mDatabase->get_SqlStatement(1), first.get());
  EXPECT_EQ(mDatabase->get_SqlStatement(2), nullptr);
  EXPECT_EQ(mDatabase->get_SqlStatement(0), nullptr);
  EXPECT_EQ(first->get_SqlDatabase(), mDatabase);
}

TEST_F(SqlDatabaseTest, AStatementTakenOutOfTheListIsListedAgainWhenTheServerNamesItAgain) {
  mDatabase = Create();
  AnswerStatement(kDatabase, 0x70);
  smart_ptr<I_SqlStatement> statement = mDatabase->CreateSqlStatement(String("s"));
  mDatabase->RemoveSqlStatement(statement);
  ASSERT_EQ(mDatabase->get_SqlStatementCount(), 0u);
  EXPECT_EQ(mDatabase->CreateSqlStatement(String("s")), statement);
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 1u);
  EXPECT_EQ(mDatabase->get_SqlStatement(1), statement.get());
  mDatabase->get_AsDatabase()->Close();
  EXPECT_EQ(statement->get_SqlDatabase(), nullptr) << "close detached it from its list";
  EXPECT_EQ(mDatabase->CreateSqlStatement(String("s")), statement);
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 0u) << "a detached statement stays out";
}

TEST_F(SqlDatabaseTest, AStatementOfAnotherDatabaseIsReturnedButNotListed) {
  mDatabase = Create();
  smart_ptr<I_SqlDatabase> other = Create();
  AnswerStatement(kDatabase, 0x70);
  AnswerStatement(kOtherDatabase, 0x70);
  smart_ptr<I_SqlStatement> statement = mDatabase->CreateSqlStatement(String("s"));
  EXPECT_EQ(other->CreateSqlStatement(String("s")), statement);
  EXPECT_EQ(other->get_SqlStatementCount(), 0u);
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 1u);
  statement.reset();  // leaves its own database's list; the other never listed it
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 0u);
  EXPECT_EQ(Sent(kDatabase, OC_Gen_SqlDatabase::kRemoveSqlStatement), 1u);
  EXPECT_EQ(Sent(kOtherDatabase, OC_Gen_SqlDatabase::kRemoveSqlStatement), 0u);
  EXPECT_EQ(Sent(0x70, kRelease), 1u);
}

// A statement of no class of this library: it answers every slot and has no remote handle.
class ForeignStatement final : public I_SqlStatement {
 public:
  uint32_t AddRef() noexcept override { return ++mCount; }
  uint32_t Release() noexcept override { return --mCount; }
  void* QueryInterface(uint32_t inId) noexcept override {
    return inId == kInterfaceId ? this : nullptr;
  }
  const String& get_String4() override { return mText; }
  smart_ptr<I_SqlDatabase> get_SqlDatabase() override { return nullptr; }
  void BindNull(uint32_t) override {}
  void BindBoolean(uint32_t, bool) override {}
  void BindUInt8(uint32_t, uint8_t) override {}
  void BindUInt16(uint32_t, uint16_t) override {}
  void BindInt16(uint32_t, int16_t) override {}
  void BindUInt32(uint32_t, uint32_t) override {}
  void BindInt32(uint32_t, int32_t) override {}
  void BindUInt64(uint32_t, uint64_t) override {}
  void BindInt64(uint32_t, int64_t) override {}
  void BindFloat(uint32_t, float) override {}
  void BindDouble(uint32_t, double) override {}
  void BindString(uint32_t, const String&) override {}
  void BindBinary(uint32_t, const void*, uint32_t) override {}
  void BindValue(uint32_t, smart_ptr<I_Value>) override {}
  void ClearBindings() override {}
  void AddBindingRow() override {}
  void Bind(smart_ptr<osql::BindingRows>) override {}
  void Bind(smart_ptr<osql::BindingRow>) override {}
  smart_ptr<osql::I_Cursor> SqlSelect(uint16_t, uint16_t, uint16_t) override { return nullptr; }
  uint32_t SqlExecute() override { return 0; }
  smart_ptr<osql::QueryResult> SqlQuery(uint16_t, uint16_t, uint16_t) override { return nullptr; }
  smart_ptr<osql::QueryResult> SqlQuery(uint16_t, uint16_t, uint16_t, uint16_t) override {
    return nullptr;
  }

  uint32_t mCount = 0;

 private:
  String mText;
};

TEST_F(SqlDatabaseTest, RemoveSqlStatementRefusesANullOrForeignStatementAndSendsNothing) {
  mDatabase = Create();
  EXPECT_EQ(ErrorCodeOf([&] { mDatabase->RemoveSqlStatement(nullptr); }), err::kFeature);
  EXPECT_EQ(Requests().size(), 0u);
  ForeignStatement foreign;
  EXPECT_EQ(ErrorCodeOf([&] { mDatabase->RemoveSqlStatement(smart_ptr<I_SqlStatement>(&foreign)); }),
            err::kFeature);
  EXPECT_EQ(Requests().size(), 0u) << "a statement of no class of this library has no handle";
  EXPECT_EQ(foreign.mCount, 0u) << "the reference taken for the call was given back";
  AnswerStatement(kDatabase, 0x70);
  smart_ptr<I_SqlStatement> statement = mDatabase->CreateSqlStatement(String("s"));
  mDatabase->RemoveSqlStatement(statement);
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 0u);
  ::peer::ParamWriter handle;
  handle.Id(0x70);
  EXPECT_EQ(Last(OC_Gen_SqlDatabase::kRemoveSqlStatement).params, handle.bytes());
}

TEST_F(SqlDatabaseTest, ASelectListsItsCursorAndCloseLetsGoOfEverything) {
  mDatabase = Create();
  AnswerClientSelect(kDatabase);
  AnswerStatement(kDatabase, 0x70);
  smart_ptr<I_Cursor> cursor = mDatabase->SqlSelect(String("select"), 1, 1, 0, nullptr);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->get_RecordCount(), 3u);
  EXPECT_EQ(mDatabase->get_CursorCount(), 1u);
  EXPECT_EQ(mDatabase->get_Cursor(1), cursor.get());
  EXPECT_EQ(mDatabase->get_Cursor(2), nullptr);
  ::peer::ParamWriter sent;
  sent.StrA("select").U16(1).U16(1).U16(0).U32(0);
  EXPECT_EQ(Last(OC_Gen_SqlDatabase::kSqlSelect).params, sent.bytes());
  smart_ptr<I_SqlStatement> statement = mDatabase->CreateSqlStatement(String("s"));

  mDatabase->get_AsDatabase()->Close();
  EXPECT_EQ(mDatabase->get_CursorCount(), 0u);
  EXPECT_EQ(mDatabase->get_SqlStatementCount(), 0u);
  EXPECT_EQ(cursor->get_Database(), nullptr);
  EXPECT_EQ(cursor->get_RecordCount(), 3u) << "the cursor itself lives on";
  EXPECT_EQ(statement->get_SqlDatabase(), nullptr);
  EXPECT_EQ(Raised([&] { statement->SqlExecute(); }).get_ErrorString().toUtf8(),
            "Using invalid SqlStatement");
  const size_t before = Requests().size();
  statement.reset();
  cursor.reset();
  EXPECT_EQ(Requests().size(), before) << "a detached statement sends nothing when it goes";
  smart_ptr<I_Cursor> again = mDatabase->SqlSelect(String("select"), 1, 1, 0, nullptr);
  EXPECT_EQ(mDatabase->get_CursorCount(), 1u) << "the list fills again after close";
}

TEST_F(SqlDatabaseTest, ASelectReplyNamingAnotherDatabaseListsTheCursorThere) {
  mDatabase = Create();
  smart_ptr<I_SqlDatabase> other = Create();
  mTable.On(kDatabase, OC_Gen_SqlDatabase::kSqlSelect,
            [](peer::ParamReader&, peer::ParamWriter& outReply) {
              ::peer::SelectReply select;
              select.owner = kOtherDatabase;
              ClientReply contents = ThreeRecords();
              contents.selectText = "select";
              select.contents = contents.Write(0x378);
              outReply.Raw(select.Write(0x378));
            });
  smart_ptr<I_Cursor> cursor = mDatabase->SqlSelect(String("select"), 1, 1, 0, nullptr);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(mDatabase->get_CursorCount(), 0u);
  EXPECT_EQ(other->get_Cursor(1), cursor.get());
  EXPECT_EQ(cursor->get_Database(), other->get_AsDatabase());
}

TEST_F(SqlDatabaseTest, SqlExecuteSendsTheTextAndTheRows) {
  mDatabase = Create();
  mTable.On(kDatabase, OC_Gen_SqlDatabase::kSqlExecute,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.U32(4); });
  mTable.On(kDatabase, OC_Gen_SqlDatabase::kSqlExecuteRows,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.U32(5); });
  EXPECT_EQ(mDatabase->SqlExecute(String("x"), smart_ptr<osql::BindingRow>()), 4u);
  ::peer::ParamWriter one;
  one.StrA("x").U32(0);
  EXPECT_EQ(Last(OC_Gen_SqlDatabase::kSqlExecute).params, one.bytes()) << "no row: count 0";
  EXPECT_EQ(mDatabase->SqlExecute(String("y"), smart_ptr<osql::BindingRows>(new osql::BindingRows)), 5u);
  ::peer::ParamWriter rows;
  rows.StrA("y").U32(0);
  EXPECT_EQ(Last(OC_Gen_SqlDatabase::kSqlExecuteRows).params, rows.bytes());
}

TEST_F(SqlDatabaseTest, TheQueryFormatBecomesTheDatabasesOwn) {
  mDatabase = Create();
  ::peer::QueryReply query;
  query.format = ::peer::DateTimeFormat{};
  mTable.On(kDatabase, OC_Gen_SqlDatabase::kSqlQuery4,
            [&](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Raw(query.Write(0x378)); });
  smart_ptr<osql::QueryResult> result =
      mDatabase->SqlQuery(String("q"), 0, 1, 1, 0, nullptr, nullptr);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->DateTimeFormat().mDateSeparator, u'.');
  auto* database = dynamic_cast<osql::OC_SqlDatabase*>(mDatabase.get());
  ASSERT_NE(database, nullptr);
  EXPECT_EQ(database->CurrentDTFormat(), result->DateTimeFormat());
  EXPECT_EQ(Sent(kDatabase, OC_Gen_SqlDatabase::kSqlQueryFile), 0u) << "no file: the plain query";
}

TEST_F(SqlDatabaseTest, ANullLocationIsRefusedBeforeAnythingIsSent) {
  mDatabase = Create();
  smart_ptr<I_Location> some(new Location(String("/tmp/somewhere")));
  EXPECT_EQ(ErrorCodeOf([&] { mDatabase->Dump(nullptr, some, 0, false, ""); }),
            err::kTransferNoLocation);
  EXPECT_EQ(ErrorCodeOf([&] { mDatabase->LoadDump(0, nullptr, some, some, ""); }),
            err::kTransferNoLocation);
  EXPECT_EQ(ErrorCodeOf([&] { mDatabase->LoadDump(0, some, some, nullptr, ""); }),
            err::kTransferNoLocation);
  // The files to send must be there.
  smart_ptr<I_Location> missing(new Location(String("/nonexistent/h23/dump")));
  const xException raised = Raised([&] { mDatabase->LoadDump(0, missing, missing, some, ""); });
  EXPECT_EQ(raised.get_ErrorCode(), err::kFileMissing);
  EXPECT_NE(raised.get_ErrorString().toUtf8().find("/nonexistent/h23/dump"), std::string::npos);
  EXPECT_EQ(ErrorCodeOf([&] { mDatabase->SqlQuery(String("q"), 0, 1, 1, 0, nullptr, missing); }),
            err::kFileMissing);
  EXPECT_EQ(Requests().size(), 0u);
}

TEST_F(SqlDatabaseTest, DestructionReleasesTheServerObjectAndLeavesTheRegistry) {
  mDatabase = Create();
  EXPECT_EQ(mConnection->get_StubRegistry()->get_Count(), 1u);
  LetManagerGo(mDatabase);
  mCreated.clear();
  mDatabase.reset();
  EXPECT_EQ(Sent(kDatabase, kRelease), 1u);
  EXPECT_EQ(mConnection->get_StubRegistry()->get_Count(), 0u);
}

// The dump's first file cannot be written: the exchange stays in step, the final reply is
// checked, and then the failure is raised with the path, never taken for success.
class SqlDumpTest : public SqlDatabaseTest {
 protected:
  void SetUp() override {
    peer::TransferScript script;
    script.direction = peer::TransferScript::Direction::kDownload;
    script.file = Bytes(10, 0x44);
    mTransfers.Script(OC_Gen_SqlDatabase::kDump, script);
    SqlDatabaseTest::SetUp();
  }
};

TEST_F(SqlDumpTest, AFileThatCouldNotBeWrittenIsRaisedWithItsPathAfterTheFinalReply) {
  mDatabase = Create();
  smart_ptr<I_Location> unwritable(new Location(String("/nonexistent/h23/first.dump")));
  smart_ptr<I_Location> second(new Location(String("/nonexistent/h23/second.dump")));
  const xException raised = Raised([&] { mDatabase->Dump(unwritable, second, 3, true, "t"); });
  EXPECT_NE(raised.get_ErrorCode(), 0u);
  EXPECT_NE(raised.get_ErrorString().toUtf8().find("/nonexistent/h23/first.dump"),
            std::string::npos)
      << raised.get_ErrorString().toUtf8();
  std::vector<peer::Exchange> exchanges = mTransfers.Exchanges();
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0].problem, "");
  ::peer::ParamWriter sent;
  sent.U32(3).Bool(true).StrA("t");
  EXPECT_EQ(exchanges[0].request.params, sent.bytes());
  // The connection is still in step: the next request gets its own reply.
  EXPECT_EQ(mDatabase->get_CursorCount(), 0u);
  mTable.On(kDatabase, OC_Gen_SqlDatabase::kSqlExecute,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.U32(4); });
  EXPECT_EQ(mDatabase->SqlExecute(String("x"), smart_ptr<osql::BindingRow>()), 4u);
}

// Under ASan: statements and cursors go on other threads while their database closes.
TEST_F(SqlDatabaseTest, ObjectsDyingWhileTheirDatabaseClosesTouchNothingFreed) {
  mDatabase = Create();
  AnswerClientSelect(kDatabase);
  for (int round = 0; round < 20; ++round) {
    AnswerStatement(kDatabase, 0x100 + round);
    smart_ptr<I_SqlStatement> statement = mDatabase->CreateSqlStatement(String("s"));
    smart_ptr<I_Cursor> cursor = mDatabase->SqlSelect(String("select"), 1, 1, 0, nullptr);
    std::atomic<bool> go{false};
    std::thread closer([&] {
      while (!go) std::this_thread::yield();
      mDatabase->get_AsDatabase()->Close();
    });
    go = true;
    statement.reset();
    cursor.reset();
    closer.join();
    EXPECT_EQ(mDatabase->get_SqlStatementCount(), 0u);
    EXPECT_EQ(mDatabase->get_CursorCount(), 0u);
  }
}

// Under ASan: statements and cursors go on one thread while the last reference to their
// database goes on another.
TEST_F(SqlDatabaseTest, ObjectsDyingWhileTheirDatabaseIsDestroyedTouchNothingFreed) {
  {
    std::lock_guard<std::mutex> hold(mCreation->lock);
    mCreation->handles.assign(100, kDatabase);
    mCreation->asked = 0;
  }
  AnswerClientSelect(kDatabase);
  for (int round = 0; round < 20; ++round) {
    smart_ptr<I_SqlDatabase> database = oclient::CreateSqlDatabase(mConnection);
    AnswerStatement(kDatabase, 0x200 + round);
    smart_ptr<I_SqlStatement> statement = database->CreateSqlStatement(String("s"));
    smart_ptr<I_Cursor> cursor = database->SqlSelect(String("select"), 1, 1, 0, nullptr);
    std::atomic<bool> go{false};
    std::thread releaser([&] {
      while (!go) std::this_thread::yield();
      LetManagerGo(database);
      database.reset();
    });
    go = true;
    statement.reset();
    cursor.reset();
    releaser.join();
  }
}

}  // namespace
}  // namespace zel::test
