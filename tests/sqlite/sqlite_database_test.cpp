// The SQLite database proxy: its creation (system method 20) and the failures of it, the
// statement and BLOB lists with their counted references, Close, and the release of the
// server's object when the proxy goes.
#include <algorithm>
#include <vector>

#include "platform/files/Location.h"
#include "sqlite/SqliteDatabase.h"
#include "sqlite/SqliteStatement.h"
#include "tests/sqlite/sqlite_fixture.h"

namespace zel::test {
namespace {

using peer::sqlite::Long;
using peer::sqlite::VarChar;

// A BLOB handle that is no proxy of this library.
class ForeignBLOB final : public osql::I_SqliteBLOB {
 public:
  // The count starts at 0 and the first smart_ptr raises it to 1. It is a plain integer, so the
  // object must stay on one thread.
  uint32_t AddRef() noexcept override { return ++mCount; }
  uint32_t Release() noexcept override {
    // The new count is kept in a local because mCount no longer exists once the object has deleted
    // itself.
    const uint32_t left = --mCount;
    if (left == 0) delete this;
    return left;
  }
  // Null for every interface id: code that asks this object for a proxy's interface gets nothing
  // to work with.
  void* QueryInterface(uint32_t) noexcept override { return nullptr; }
  smart_ptr<osql::I_SqliteDatabase> get_Database() override { return nullptr; }
  int32_t get_Long5() override { return 0; }
  int64_t get_LLong6() override { return 0; }
  void put_LLong7(int64_t) override {}
  void Read(void*, uint32_t, uint32_t) override {}
  void Write(const void*, uint32_t, uint32_t) override {}

 private:
  uint32_t mCount = 0;
};

// Reaches the list counts that the interface does not offer. The argument must be non-null and
// made by this library, since the cast gives null for another type and the result is dereferenced.
// The reference is valid only while the database lives.
osql::OC_SqliteDatabase_imp& Imp(const smart_ptr<osql::I_SqliteDatabase>& inDatabase) {
  return *dynamic_cast<osql::OC_SqliteDatabase_imp*>(inDatabase.get());
}

// Matches command and target together, so the same command sent to another object is not counted.
size_t Count(const std::vector<peer::Request>& inRequests, uint32_t inCommand, uint64_t inTarget) {
  return static_cast<size_t>(std::count_if(
      inRequests.begin(), inRequests.end(),
      [&](const peer::Request& r) { return r.command == inCommand && r.target == inTarget; }));
}

using SqliteDatabaseTest = SqliteTest;

TEST_F(SqliteDatabaseTest, CreationRefusesANullConnectionThenANullLocation) {
  smart_ptr<I_Location> location(new Location(String("/data/app.sqlite")));
  // With both arguments null the connection's code, 0xA503, comes out, which fixes the order of
  // the two checks. The location's own code needs a live connection to show.
  EXPECT_EQ(ErrorCodeOf([&] { oclient::CreateSqliteDatabase(nullptr, nullptr, 1, 2); }), 0xA503u);
  EXPECT_EQ(ErrorCodeOf([&] { oclient::CreateSqliteDatabase(nullptr, location, 1, 2); }), 0xA503u);
  // Counted over the session's requests because a creation is addressed to the session, not to an
  // object.
  const size_t before = SessionRequests().size();
  EXPECT_EQ(ErrorCodeOf([&] { oclient::CreateSqliteDatabase(mConnection, nullptr, 1, 2); }),
            0x51501u);
  EXPECT_EQ(SessionRequests().size(), before);
}

TEST_F(SqliteDatabaseTest, CreationOpensAClosedConnectionAndTakesTheHandleFromTheReplyHeader) {
  mConnection->Close(true);
  mCreation.Script({.handle = kDatabase});
  // The proxy sends a release to kDatabase when the local smart_ptr goes at the end of the test,
  // so the answer is scripted beforehand.
  mTable.OnEmpty(kDatabase, peer::sqlite::kRelease);
  smart_ptr<I_Location> location(new Location(String("/data/app.sqlite")));
  // The two integers show sign and byte order: -1 arrives as four 0xFF bytes and 0x10203 as 00 01
  // 02 03, high byte first.
  smart_ptr<osql::I_SqliteDatabase> database =
      oclient::CreateSqliteDatabase(mConnection, location, -1, 0x10203);
  ASSERT_TRUE(database);
  EXPECT_EQ(ConnectablePartOf(database.get())->get_RemoteID(), kDatabase);
  EXPECT_EQ(GetStubRegistry(mConnection)->Find(kDatabase).get(), ConnectablePartOf(database.get()));
  const std::vector<peer::sqlite::CreationSeen> seen = mCreation.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].target, kConnectionId);  // to the session, not to an object
  EXPECT_EQ(seen[0].params,
            (peer::Bytes{0x00, 0x00, 0x00, 0x10, 0x01,  // String, 16 single-byte
                         '/',  'd',  'a',  't',  'a',  '/', 'a',  'p',  'p',  '.',
                         's',  'q',  'l',  'i',  't',  'e', 0xFF, 0xFF, 0xFF, 0xFF,  // i32 -1
                         0x00, 0x01, 0x02, 0x03}));                                  // i32 0x10203
  // The connection was opened again (a second login) for the creation.
  EXPECT_EQ(Count(SessionRequests(), peer::kLogin, kConnectionId), 2u);
}

TEST_F(SqliteDatabaseTest, AFailedCreationBuildsAndReleasesNothing) {
  smart_ptr<I_Location> location(new Location(String("/data/app.sqlite")));
  // The reply carries a usable handle as well as an error. The error must win, and the registry
  // count below shows that no proxy was made for that handle.
  mCreation.Script({.handle = kDatabase, .errorCode = 0x51234, .errorMessage = "unable to open"});
  const xException refused =
      Raised([&] { oclient::CreateSqliteDatabase(mConnection, location, 1, 2); });
  EXPECT_EQ(refused.get_ErrorCode(), 0x51234u);
  EXPECT_EQ(refused.get_ErrorString(), String("unable to open"));
  // A reply without an error but with handle 0 is also a failure, raised with the client's own
  // code 0x82515.
  mCreation.Script({.handle = 0});
  EXPECT_EQ(ErrorCodeOf([&] { oclient::CreateSqliteDatabase(mConnection, location, 1, 2); }),
            0x82515u);
  EXPECT_EQ(GetStubRegistry(mConnection)->get_Count(), 0u);
  const std::vector<peer::Request> session = SessionRequests();
  // The command is matched whatever its target, so a request to the handle that came with the
  // error would be caught too.
  EXPECT_EQ(std::count_if(session.begin(), session.end(),
                          [](const peer::Request& r) { return r.command == 12; }),
            0);
}

TEST_F(SqliteDatabaseTest, StatementsEnterTheListOnce) {
  smart_ptr<osql::I_SqliteDatabase> database = Database();
  // Handle 0 means no statement here: CreateStatement returns null instead of raising, and the
  // list stays empty.
  mTable.On(kDatabase, peer::sqlite::database::kCreateStatement,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Id(0); });
  EXPECT_FALSE(database->CreateStatement(String("nonsense")));
  EXPECT_EQ(Imp(database).get_StatementCount(), 0u);
  smart_ptr<osql::I_SqliteStatement> statement = Statement(database);
  ASSERT_TRUE(statement);
  EXPECT_EQ(Imp(database).get_StatementCount(), 1u);
  mTable.On(kDatabase, peer::sqlite::database::kGetStatement,
            [](peer::ParamReader& ioRequest, peer::ParamWriter& outReply) {
              // Index 0 names the statement that is already live and any other index a new handle.
              // The first lookup must therefore return the existing proxy and leave the count at
              // 1, while the second builds another and makes it 2.
              outReply.Id(ioRequest.U32() == 0 ? kStatement : kStatement + 1);
            });
  EXPECT_EQ(database->GetStatement(0).get(), statement.get());  // the live one
  EXPECT_EQ(Imp(database).get_StatementCount(), 1u);
  smart_ptr<osql::I_SqliteStatement> other = database->GetStatement(1);
  ASSERT_TRUE(other);
  EXPECT_NE(other.get(), statement.get());
  EXPECT_EQ(Imp(database).get_StatementCount(), 2u);
}

TEST_F(SqliteDatabaseTest, CloseSendsOneRequestAndDropsEveryStatementAndBLOB) {
  smart_ptr<osql::I_SqliteDatabase> database = Database();
  smart_ptr<osql::I_SqliteStatement> statement = Statement(database);
  mTable.On(kDatabase, peer::sqlite::database::kGetStatement,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Id(kStatement + 1); });
  smart_ptr<osql::I_SqliteStatement> second = database->GetStatement(1);
  // An open cursor is part of the setup because Close has to reach past the statement list and
  // invalidate the cursors of those statements too.
  OnSelectClient(kCursor, TwoColumns(), {{Long(1), VarChar("a")}});
  smart_ptr<osql::I_SqliteCursor> cursor = statement->Select(1);
  mTable.On(kDatabase, peer::sqlite::database::kOpenBLOB,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Id(kBLOB); });
  smart_ptr<osql::I_SqliteBLOB> blob = database->OpenBLOB(String("main"), String("t"), 1, false);
  mTable.OnEmpty(kDatabase, peer::sqlite::database::kClose);
  // Taken after everything is open, so the single request expected below is Close itself: the
  // statements, the cursor and the BLOB are dropped without requests of their own.
  const size_t before = Requests().size();
  database->Close();
  const std::vector<peer::Request> sent = RequestsFrom(before);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].command, peer::sqlite::database::kClose);
  EXPECT_EQ(Imp(database).get_StatementCount(), 0u);
  EXPECT_EQ(Imp(database).get_BLOBCount(), 0u);
  // The test still holds the cursor and its row had arrived, yet First raises instead of answering
  // from that row. The text begins with "unknown" rather than the statement's SQL, as the link to
  // the statement is cut.
  EXPECT_EQ(Raised([&] { cursor->First(); }).get_ErrorString().toUtf8(),
            "unknown: SqliteCursor is invalid");
}

TEST_F(SqliteDatabaseTest, CloseStatementAndCloseBLOBForgetWhatTheyClose) {
  smart_ptr<osql::I_SqliteDatabase> database = Database();
  smart_ptr<osql::I_SqliteStatement> statement = Statement(database);
  OnSelectClient(kCursor, TwoColumns(), {});
  smart_ptr<osql::I_SqliteCursor> cursor = statement->Select(1);
  mTable.On(kDatabase, peer::sqlite::database::kOpenBLOB,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Id(kBLOB); });
  smart_ptr<osql::I_SqliteBLOB> blob = database->OpenBLOB(String("main"), String("t"), 1, false);
  mTable.OnEmpty(kDatabase, peer::sqlite::database::kCloseStatement);
  mTable.OnEmpty(kDatabase, peer::sqlite::database::kCloseBLOB);
  const size_t before = Requests().size();
  // Both requests go to the database with the closed object's handle as their only parameter, four
  // bytes with the high byte first: 0x710 for the statement, 0x730 for the BLOB.
  database->CloseStatement(statement);
  database->CloseBLOB(blob);
  const std::vector<peer::Request> sent = RequestsFrom(before);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].params, (peer::Bytes{0x00, 0x00, 0x07, 0x10}));  // the statement's handle
  EXPECT_EQ(sent[1].params, (peer::Bytes{0x00, 0x00, 0x07, 0x30}));  // the BLOB's
  EXPECT_EQ(Imp(database).get_StatementCount(), 0u);
  EXPECT_EQ(Imp(database).get_BLOBCount(), 0u);
  // The test's own reference keeps the statement object alive, so the null comes from closing it
  // and not from its destruction.
  EXPECT_FALSE(cursor->get_Statement());
}

TEST_F(SqliteDatabaseTest, CloseStatementAndCloseBLOBRefuseNullAndForeignArguments) {
  smart_ptr<osql::I_SqliteDatabase> database = Database();
  const size_t before = SessionRequests().size();
  EXPECT_EQ(ErrorCodeOf([&] { database->CloseStatement(nullptr); }), 0xA000u);
  EXPECT_EQ(ErrorCodeOf([&] { database->CloseBLOB(nullptr); }), 0xA000u);
  // A non-null BLOB that is no proxy gets the same code as null. The temporary smart_ptr holds the
  // only reference, so the object deletes itself when the call is over.
  EXPECT_EQ(
      ErrorCodeOf([&] { database->CloseBLOB(smart_ptr<osql::I_SqliteBLOB>(new ForeignBLOB)); }),
      0xA000u);
  EXPECT_EQ(SessionRequests().size(), before);
}

TEST_F(SqliteDatabaseTest, TheLastReleaseTellsALiveServerOnly) {
  smart_ptr<osql::I_SqliteDatabase> database = Database();
  // This is the last reference: the reset sends one release to the server and takes the proxy out
  // of the registry.
  database.reset();
  EXPECT_EQ(Count(SessionRequests(), peer::sqlite::kRelease, kDatabase), 1u);
  EXPECT_EQ(GetStubRegistry(mConnection)->get_Count(), 0u);

  database = Database();
  mConnection->Close(true);  // its farewell may reach the peer's record later: releases are counted
  database.reset();  // the connection is down: nothing is sent
  // The counts in this test are cumulative, so 1 here means that the second database added no
  // release to the first one's.
  EXPECT_EQ(Count(SessionRequests(), peer::sqlite::kRelease, kDatabase), 1u);

  database = Database();
  mConnection->Close(true);
  // Being connected again is not enough to send the release: the proxy's handle was given out in
  // the session that has ended, and a release now could hit another object.
  mConnection->Open();  // a new session, where the handle may name something else
  database.reset();
  EXPECT_EQ(Count(SessionRequests(), peer::sqlite::kRelease, kDatabase), 1u);  // the first only
}

TEST_F(SqliteDatabaseTest, Method22SendsWhetherALocationIsGivenAndItsPath) {
  smart_ptr<osql::I_SqliteDatabase> database = Database();
  mTable.OnEmpty(kDatabase, peer::sqlite::database::kMethod22);
  const size_t before = Requests().size();
  database->Method22(smart_ptr<I_Location>(new Location(String("/b"))));
  database->Method22(nullptr);
  const std::vector<peer::Request> sent = RequestsFrom(before);
  ASSERT_EQ(sent.size(), 2u);
  // The leading byte 0x01 says that a location follows, then comes its path as a String of 2
  // single-byte characters. Without a location the whole request is one 0x00 byte.
  EXPECT_EQ(sent[0].params, (peer::Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x01, '/', 'b'}));
  EXPECT_EQ(sent[1].params, (peer::Bytes{0x00}));
}

TEST_F(SqliteDatabaseTest, Method30ReadsTheEventsAndGivesNullForNone) {
  smart_ptr<osql::I_SqliteDatabase> database = Database();
  mTable.On(kDatabase, peer::sqlite::database::kMethod30,
            [](peer::ParamReader&, peer::ParamWriter& outReply) {
              // One event: the count 1, then the number 5 and the two strings, in the order in
              // which SqliteEvent holds them.
              outReply.U32(1).U32(5).StrA("a").StrA("b");
            });
  smart_ptr<osql::I_SqliteDatabase::Events> events = database->Method30();
  ASSERT_TRUE(events);
  ASSERT_EQ(events->get_Count(), 1u);
  EXPECT_EQ((*events)[0], (osql::SqliteEvent{5, String("a"), String("b")}));
  mTable.On(kDatabase, peer::sqlite::database::kMethod30,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.U32(0); });
  // A count of 0 gives a null pointer and not an empty list, so a caller has to test the result
  // before asking for its count.
  EXPECT_FALSE(database->Method30());
}

}  // namespace
}  // namespace zel::test
