// The SQLite tests' fixture.
#include "tests/sqlite/sqlite_fixture.h"

#include "platform/files/Location.h"

namespace zel::test {

// The order matters: the table has its settings and the statement's text before the peer starts,
// and the peer must be running before the connection can ask it for its port. If the peer does not
// start, ASSERT_TRUE leaves here with mConnection still null.
void SqliteTest::SetUp() {
  peer::SessionSettings settings;
  settings.connectionId = kConnectionId;
  mTable.Serve(settings);
  mTable.On(
      kStatement, peer::sqlite::statement::kGetString6,
      [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.StrA("SELECT a FROM t"); });
  mPeer = peer::SessionPeer::Start(settings, peer::SessionPeer::Options{}, mCreation.Handler());
  ASSERT_TRUE(mPeer);
  mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                          nullptr, mPeer->port(), 5);
  mConnection->Open();
}

void SqliteTest::TearDown() {
  // GoogleTest runs TearDown even after a fatal failure in SetUp, when there is no connection to
  // close.
  if (mConnection) mConnection->Close(true);
  EXPECT_EQ(mTable.Unexpected(), "");
}

smart_ptr<osql::I_SqliteDatabase> SqliteTest::Database() {
  mCreation.Script({.handle = kDatabase});
  mTable.OnEmpty(kDatabase, peer::sqlite::kRelease);
  smart_ptr<I_Location> location(new Location(String("/data/app.sqlite")));
  return oclient::CreateSqliteDatabase(mConnection, location, 1, 2);
}

smart_ptr<osql::I_SqliteStatement> SqliteTest::Statement(
    const smart_ptr<osql::I_SqliteDatabase>& inDatabase) {
  mTable.On(kDatabase, peer::sqlite::database::kCreateStatement,
            [](peer::ParamReader& ioRequest, peer::ParamWriter& outReply) {
              // The text is read and dropped, so whatever is prepared gets the same handle,
              // kStatement.
              ioRequest.Str();
              outReply.Id(kStatement);
            });
  return inDatabase->CreateStatement(String("SELECT a FROM t"));
}

void SqliteTest::OnSelectClient(uint64_t inHandle,
                                const std::vector<peer::sqlite::ColumnTexts>& inColumns,
                                const std::vector<std::vector<peer::sqlite::CellValue>>& inRows) {
  // The lambda copies its captures because it runs on a later Select, when the caller's braced
  // lists are gone.
  mTable.On(kStatement, peer::sqlite::statement::kSelect,
            [=](peer::ParamReader& ioRequest, peer::ParamWriter& outReply) {
              ioRequest.U16();
              peer::sqlite::PutClientCursor(outReply, inHandle, inColumns, inRows);
            });
}

std::vector<peer::Request> SqliteTest::RequestsFrom(size_t inFirst) const {
  std::vector<peer::Request> all = mTable.Requests();
  // Clamping makes a start past the end give an empty list: with 3 requests, 5 becomes 3. Both
  // iterators must come from the one local copy.
  return {all.begin() + static_cast<std::ptrdiff_t>(std::min(inFirst, all.size())), all.end()};
}

std::vector<peer::sqlite::ColumnTexts> TwoColumns() {
  return {{"id", "INTEGER", "t.id", "main"}, {"name", "TEXT", "t.name", "main"}};
}

}  // namespace zel::test
