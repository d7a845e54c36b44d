// SQLite statements: the execute reply by its flags and the cursor location, the select and
// execute replies that fail, the blob binding's bytes, the execution result, the database of
// a statement, and the refusals that send nothing.
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "sqlite/SqliteCursor.h"
#include "sqlite/SqliteStatement.h"
#include "tests/sqlite/sqlite_fixture.h"

namespace zel::test {
namespace {

using peer::sqlite::Long;
using peer::sqlite::VarChar;

class SqliteStatementTest : public SqliteTest {
 protected:
  void SetUp() override {
    SqliteTest::SetUp();
    mDatabase = Database();
    mStatement = Statement(mDatabase);
  }
  void TearDown() override {
    mStatement.reset();
    mDatabase.reset();
    SqliteTest::TearDown();
  }
  smart_ptr<osql::I_SqliteCursor> Current() {
    return osql::SqliteStatementPartOf(mStatement.get())->CurrentCursor();
  }

  smart_ptr<osql::I_SqliteDatabase> mDatabase;
  smart_ptr<osql::I_SqliteStatement> mStatement;
};

struct ExecuteCase {
  uint32_t flags;
  int16_t location;
  bool cursor;
  int64_t rowID;
  int64_t affected;
};

constexpr int64_t kRowID = 0x0102030405060708;
constexpr int64_t kAffected = 42;

const ExecuteCase kExecuteReplies[] = {
    {0, 1, false, 0, 0},
    {1, 1, true, 0, 0},
    {1, 2, true, 0, 0},
    {2, 1, false, 0, kAffected},
    {4, 2, false, kRowID, 0},
    {6, 1, false, kRowID, kAffected},  // the row id travels first
    {7, 1, true, kRowID, kAffected},
    {7, 2, true, kRowID, kAffected},
    {0x10 | 6, 2, false, kRowID, kAffected},  // other bits are ignored
};

TEST_F(SqliteStatementTest, ExecuteReadsWhatTheFlagsAnnounce) {
  for (const ExecuteCase& test : kExecuteReplies) {
    SCOPED_TRACE(testing::Message() << "flags " << test.flags << ", location " << test.location);
    OnSelectClient(kCursor, TwoColumns(), {{Long(1), VarChar("a")}});
    smart_ptr<osql::I_SqliteCursor> former = mStatement->Select(1);
    mTable.On(
        kStatement, peer::sqlite::statement::kExecute,
        [&](peer::ParamReader&, peer::ParamWriter& outReply) {
          outReply.U32(test.flags);
          if (test.flags & 1) {
            outReply.Id(kCursor + 1);
            peer::sqlite::PutColumns(outReply, TwoColumns());
            if (test.location == 1)
              peer::sqlite::PutRows(outReply, {{Long(2), VarChar("b")}, {Long(3), VarChar("c")}});
          }
          if (test.flags & 4) outReply.I64(kRowID);
          if (test.flags & 2) outReply.I64(kAffected);
        });
    const size_t before = Requests().size();
    smart_ptr<osql::SqliteQueryResult> result = mStatement->Execute(test.location);
    ASSERT_TRUE(result);
    const std::vector<peer::Request> sent = RequestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params, (peer::Bytes{0x00, static_cast<uint8_t>(test.location)}));  // i16
    EXPECT_EQ(result->get_LastInsertedRowID(), test.rowID);
    EXPECT_EQ(result->get_AffectedRecords(), test.affected);
    if (test.cursor) {
      ASSERT_TRUE(result->get_Cursor());
      EXPECT_EQ(Current().get(), result->get_Cursor().get());
      EXPECT_EQ(ErrorCodeOf([&] { former->First(); }), 0x68500u);  // replaced, so invalid
      auto* client = dynamic_cast<osql::OC_SqliteCursor_Client*>(result->get_Cursor().get());
      EXPECT_EQ(client != nullptr, test.location == 1);
      if (client != nullptr) {
        EXPECT_EQ(client->get_RecordCount(), 2u);
      }
    } else {
      EXPECT_FALSE(result->get_Cursor());
      EXPECT_EQ(Current().get(), former.get());  // stays, and stays valid
      EXPECT_TRUE(former->First());
    }
  }
}

TEST_F(SqliteStatementTest, AnExecuteCursorOfHandleZeroLeavesNoCurrentCursor) {
  OnSelectClient(kCursor, TwoColumns(), {});
  smart_ptr<osql::I_SqliteCursor> former = mStatement->Select(1);
  mTable.On(kStatement, peer::sqlite::statement::kExecute,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.U32(1).Id(0); });
  smart_ptr<osql::SqliteQueryResult> result = mStatement->Execute(1);
  EXPECT_FALSE(result->get_Cursor());
  EXPECT_FALSE(Current());
  EXPECT_FALSE(former->get_Statement());
}

// Whether another thread takes the lock, trying for up to inBound (the connection's own threads
// may hold it a moment); a single try when inBound is 0.
bool TakenByAnotherThread(Thread_Mutex_Win& ioLock, std::chrono::milliseconds inBound) {
  return std::async(std::launch::async, [&ioLock, inBound] {
           const auto deadline = std::chrono::steady_clock::now() + inBound;
           while (!ioLock.TryEnter()) {
             if (std::chrono::steady_clock::now() >= deadline) return false;
             std::this_thread::sleep_for(std::chrono::milliseconds(1));
           }
           ioLock.Leave();
           return true;
         })
      .get();
}

// The former cursor is dropped only once a new one is built, so a failed reply leaves it; and
// the lock, released while the reply is read, is taken back to the caller's depth.
TEST_F(SqliteStatementTest, AFailedSelectOrExecuteLeavesTheCurrentCursor) {
  OnSelectClient(kCursor, TwoColumns(), {{Long(1), VarChar("a")}});
  smart_ptr<osql::I_SqliteCursor> former = mStatement->Select(1);
  Thread_Mutex_Win& lock = *GetConnectionLock(mConnection);
  lock.Enter();  // the caller holds one level of its own
  mTable.OnError(kStatement, peer::sqlite::statement::kSelect, 0x1234, "no such table");
  mTable.OnError(kStatement, peer::sqlite::statement::kExecute, 0x1235, "locked");
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->Select(1); }), 0x1234u);
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->Execute(1); }), 0x1235u);
  // A reply whose rows claim more than arrived.
  mTable.On(kStatement, peer::sqlite::statement::kSelect,
            [](peer::ParamReader&, peer::ParamWriter& outReply) {
              outReply.Id(kCursor + 1);
              peer::sqlite::PutColumns(outReply, TwoColumns());
              outReply.U32(0x10000000);  // rows
            });
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->Select(1); }), 0x82515u);
  EXPECT_EQ(Current().get(), former.get());
  EXPECT_TRUE(former->First());
  // Still held by this thread at the caller's depth, and free once the caller leaves it.
  ASSERT_FALSE(TakenByAnotherThread(lock, std::chrono::milliseconds(0)));
  EXPECT_EQ(lock.Depth(), 1u);
  lock.Leave();
  EXPECT_TRUE(TakenByAnotherThread(lock, std::chrono::seconds(10)));
}

struct BlobCase {
  const char* name;
  std::vector<uint8_t> data;
  peer::Bytes sent;
};

const BlobCase kBlobBindings[] = {
    {"a zero inside",
     {0x61, 0x00, 0x62},
     {0x00, 0x00, 0x00, 0x02,  // u32 index
      0x00, 0x00, 0x00, 0x03,  // u32 size
      0x61, 0x00, 0x62,        // the bytes
      0x00, 0x00, 0x00, 0x01,  // text part: u32 length up to the zero
      0x01,                    // single-byte form
      0x61}},
    {"no zero: the text is the whole size and no byte past it",
     {0x61, 0x62},
     {0x00, 0x00, 0x00, 0x02,  // u32 index
      0x00, 0x00, 0x00, 0x02,  // u32 size
      0x61, 0x62,              // the bytes
      0x00, 0x00, 0x00, 0x02,  // text part: u32 length, the whole size
      0x01,                    // single-byte form
      0x61, 0x62}},
    {"a zero first",
     {0x00, 0x62},
     {0x00, 0x00, 0x00, 0x02,    // u32 index
      0x00, 0x00, 0x00, 0x02,    // u32 size
      0x00, 0x62,                // the bytes
      0x00, 0x00, 0x00, 0x00}},  // text part: an empty text is its length alone
};

TEST_F(SqliteStatementTest, BindBlobSendsTheBytesAndTheTextUpToTheirFirstZero) {
  mTable.OnEmpty(kStatement, peer::sqlite::statement::kBindBlob);
  for (const BlobCase& test : kBlobBindings) {
    SCOPED_TRACE(test.name);
    // A buffer of exactly the size: a read past it is caught by the address sanitizer.
    std::unique_ptr<uint8_t[]> data(new uint8_t[test.data.size()]);
    std::copy(test.data.begin(), test.data.end(), data.get());
    const size_t before = Requests().size();
    mStatement->BindBlob(2, data.get(), static_cast<uint32_t>(test.data.size()));
    const std::vector<peer::Request> sent = RequestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params, test.sent);
  }
  const size_t before = Requests().size();
  mStatement->BindBlob(5, nullptr, 0);
  EXPECT_EQ(RequestsFrom(before)[0].params,
            (peer::Bytes{0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(SqliteStatementTest, RefusedArgumentsSendNothing) {
  const size_t before = Requests().size();
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->BindBlob(1, nullptr, 3); }), 0xA000u);
  EXPECT_EQ(ErrorCodeOf([&] { mStatement->CloseCursor(nullptr); }), 0xA000u);
  EXPECT_EQ(Requests().size(), before);
}

TEST_F(SqliteStatementTest, CloseCursorSendsItsHandleAndDropsTheCurrentCursor) {
  OnSelectClient(kCursor, TwoColumns(), {});
  smart_ptr<osql::I_SqliteCursor> cursor = mStatement->Select(1);
  mTable.OnEmpty(kStatement, peer::sqlite::statement::kCloseCursor);
  const size_t before = Requests().size();
  mStatement->CloseCursor(cursor);
  EXPECT_EQ(RequestsFrom(before)[0].params, (peer::Bytes{0x00, 0x00, 0x07, 0x20}));
  EXPECT_FALSE(Current());
  EXPECT_FALSE(cursor->get_Statement());
}

TEST_F(SqliteStatementTest, Method12ReadsTheTextOnlyWhenTheSecondNumberIsNotZero) {
  mTable.On(kStatement, peer::sqlite::statement::kMethod12,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.I32(-3).I32(0); });
  osql::ExecutionResult plain = mStatement->Method12();
  EXPECT_EQ(plain.mFirst, -3);
  EXPECT_EQ(plain.mSecond, 0);
  EXPECT_EQ(plain.mText, String());
  mTable.On(kStatement, peer::sqlite::statement::kMethod12,
            [](peer::ParamReader&, peer::ParamWriter& outReply) {
              outReply.I32(1).I32(19).StrA("constraint failed");
            });
  osql::ExecutionResult failed = mStatement->Method12();
  EXPECT_EQ(failed.mSecond, 19);
  EXPECT_EQ(failed.mText, String("constraint failed"));
}

TEST_F(SqliteStatementTest, GetDatabaseGivesTheLiveProxyOnly) {
  mTable.On(kStatement, peer::sqlite::statement::kGetDatabase,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Id(kDatabase); });
  EXPECT_EQ(mStatement->get_Database().get(), mDatabase.get());
  mDatabase.reset();  // the statement list held the statement, not the database
  EXPECT_FALSE(mStatement->get_Database());
}

// Two threads select on one statement, and the server names the same cursor handle each time:
// the current cursor is changed only under the connection lock, so at the end exactly the
// current cursor is valid and the registry names it.
TEST_F(SqliteStatementTest, TwoThreadsSelectingOnOneStatementLeaveOneValidCursor) {
  OnSelectClient(kCursor, TwoColumns(), {{Long(1), VarChar("a")}});
  std::vector<smart_ptr<osql::I_SqliteCursor>> made[2];
  auto selects = [&](int inThread) {
    for (int i = 0; i < 50; ++i) made[inThread].push_back(mStatement->Select(1));
  };
  std::thread first(selects, 0);
  std::thread second(selects, 1);
  first.join();
  second.join();
  const smart_ptr<osql::I_SqliteCursor> current = Current();
  ASSERT_TRUE(current);
  size_t valid = 0;
  for (const auto& cursors : made) {
    for (const auto& cursor : cursors) {
      if (cursor->get_Statement()) ++valid;
    }
  }
  EXPECT_EQ(valid, 1u);
  EXPECT_TRUE(current->get_Statement());
  EXPECT_EQ(GetStubRegistry(mConnection)->Find(kCursor).get(), ConnectablePartOf(current.get()));
}

TEST_F(SqliteStatementTest, ReleasingTheStatementLeavesItsCursorInvalid) {
  OnSelectClient(kCursor, TwoColumns(), {{Long(1), VarChar("a")}});
  smart_ptr<osql::I_SqliteStatement> statement =
      osql::MakeSqliteStatementProxy(kStatement + 1, mConnection);
  mTable.On(kStatement + 1, peer::sqlite::statement::kSelect,
            [](peer::ParamReader&, peer::ParamWriter& outReply) {
              peer::sqlite::PutClientCursor(outReply, kCursor + 5, TwoColumns(), {});
            });
  smart_ptr<osql::I_SqliteCursor> cursor = statement->Select(1);
  statement.reset();
  EXPECT_FALSE(cursor->get_Statement());
  EXPECT_EQ(Raised([&] { cursor->Next(); }).get_ErrorString().toUtf8(),
            "unknown: SqliteCursor is invalid");
}

}  // namespace
}  // namespace zel::test
