// SQLite cursors: navigation of both kinds, the checks of get_Value and their texts, the
// column lists, invalidation by the statement, the registry entry a reused handle names, the
// maker's entry only once the cursor is built, and a statement that goes while its cursor is
// used on another thread.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "runtime/packets/PacketRcv.h"
#include "sqlite/SqliteCursor.h"
#include "sqlite/SqliteStatement.h"
#include "tests/peer/wire_codec.h"
#include "tests/sqlite/sqlite_fixture.h"
#include "tests/support/memory_stream.h"

namespace zel::test {
namespace {

using peer::sqlite::CellValue;
using peer::sqlite::Long;
using peer::sqlite::VarChar;
using Rows = std::vector<std::vector<CellValue>>;

enum class Op { kFirst, kLast, kNext, kPrev, kPutPosition };

struct Step {
  Op op;
  uint32_t row;  // for kPutPosition
  bool answer;
  uint32_t position;  // after the step
};

bool Move(osql::I_SqliteCursor& ioCursor, const Step& inStep) {
  switch (inStep.op) {
    case Op::kFirst:
      return ioCursor.First();
    case Op::kLast:
      return ioCursor.Last();
    case Op::kNext:
      return ioCursor.Next();
    case Op::kPrev:
      return ioCursor.Prev();
    case Op::kPutPosition:
      return ioCursor.put_Position(inStep.row);
  }
  return false;
}

struct NavigationCase {
  const char* name;
  size_t rows;
  std::vector<Step> steps;
};

const NavigationCase kClientNavigation[] = {
    {"three rows: Next to the end, no n+1 position",
     3,
     {{Op::kNext, 0, true, 1},
      {Op::kNext, 0, true, 2},
      {Op::kNext, 0, true, 3},
      {Op::kNext, 0, false, 3}}},
    {"three rows: Prev from 1 stays at 1",
     3,
     {{Op::kLast, 0, true, 3},
      {Op::kPrev, 0, true, 2},
      {Op::kPrev, 0, true, 1},
      {Op::kPrev, 0, false, 1}}},
    {"three rows: Prev before the first row",
     3,
     {{Op::kPrev, 0, false, 0}, {Op::kFirst, 0, true, 1}}},
    {"three rows: positions out of range leave the position",
     3,
     {{Op::kPutPosition, 2, true, 2},
      {Op::kPutPosition, 0, false, 2},
      {Op::kPutPosition, 4, false, 2},
      {Op::kPutPosition, 3, true, 3}}},
    {"no rows",
     0,
     {{Op::kFirst, 0, false, 0},
      {Op::kLast, 0, false, 0},
      {Op::kNext, 0, false, 0},
      {Op::kPrev, 0, false, 0},
      {Op::kPutPosition, 1, false, 0}}},
};

class SqliteCursorTest : public SqliteTest {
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

  smart_ptr<osql::I_SqliteCursor> ClientCursor(const Rows& inRows, uint64_t inHandle = kCursor) {
    OnSelectClient(inHandle, TwoColumns(), inRows);
    return mStatement->Select(1);
  }

  smart_ptr<osql::I_SqliteDatabase> mDatabase;
  smart_ptr<osql::I_SqliteStatement> mStatement;
};

TEST_F(SqliteCursorTest, ClientSideNavigationIsAnsweredOnTheClient) {
  for (const NavigationCase& test : kClientNavigation) {
    SCOPED_TRACE(test.name);
    const Rows rows(test.rows, std::vector<CellValue>{Long(1), VarChar("a")});
    smart_ptr<osql::I_SqliteCursor> cursor = ClientCursor(rows);
    const size_t before = Requests().size();
    EXPECT_EQ(cursor->get_RecordCount(), test.rows);
    for (const Step& step : test.steps) {
      EXPECT_EQ(Move(*cursor, step), step.answer);
      EXPECT_EQ(cursor->get_Position(), step.position);
    }
    EXPECT_EQ(Requests().size(), before);  // nothing went to the server
  }
}

// The server-side cursor sends every move and answers the server's bool.
TEST_F(SqliteCursorTest, ServerSideNavigationAsksTheServer) {
  struct Remote {
    Op op;
    uint32_t row;
    uint32_t method;
    peer::Bytes sent;
    bool answer;
  };
  const Remote kMoves[] = {
      {Op::kFirst, 0, 0x5be1c89b, {}, true},
      {Op::kLast, 0, 0x3a6e754c, {}, false},
      {Op::kNext, 0, 0x26fc4c8f, {}, true},
      {Op::kPrev, 0, 0x25e29f28, {}, false},
      {Op::kPutPosition, 9, 0x6e5d17c4, {0x00, 0x00, 0x00, 0x09}, true},  // u32 row
  };
  mTable.On(kStatement, peer::sqlite::statement::kSelect,
            [](peer::ParamReader& ioRequest, peer::ParamWriter& outReply) {
              ioRequest.U16();
              outReply.Id(kCursor);
              peer::sqlite::PutColumns(outReply, TwoColumns());  // no rows for location 2
            });
  smart_ptr<osql::I_SqliteCursor> cursor = mStatement->Select(2);
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->get_ColumnCount(), 2u);  // the columns are answered here
  for (const Remote& move : kMoves) {
    mTable.On(kCursor, move.method,
              [answer = move.answer](peer::ParamReader&, peer::ParamWriter& outReply) {
                outReply.Bool(answer);
              });
    const size_t before = Requests().size();
    EXPECT_EQ(Move(*cursor, {move.op, move.row, false, 0}), move.answer);
    const std::vector<peer::Request> sent = RequestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, move.method);
    EXPECT_EQ(sent[0].target, kCursor);
    EXPECT_EQ(sent[0].params, move.sent);
  }
}

struct ValueCase {
  const char* name;
  size_t columns;
  Rows rows;
  bool first;  // move to row 1 first
  uint32_t column;
  const char* message;  // "" when the value is answered
};

const ValueCase kValueChecks[] = {
    {"no rows, one column", 1, {}, false, 0, "SELECT a FROM t: No current record."},
    {"no columns at all", 0, {}, false, 0, "SELECT a FROM t: inColumnIndex is out of bound"},
    {"the column is checked before the row",
     2,
     {{Long(1), VarChar("a")}},
     false,
     2,
     "SELECT a FROM t: inColumnIndex is out of bound"},
    {"a row shorter than the columns",
     2,
     {{Long(1)}},
     true,
     1,
     "SELECT a FROM t: inColumnIndex is out of bound"},
    {"a row with no values", 2, {{}}, true, 0, "SELECT a FROM t: inColumnIndex is out of bound"},
    {"a value of the current row", 2, {{Long(7), VarChar("seven")}}, true, 1, ""},
};

TEST_F(SqliteCursorTest, GetValueChecksTheColumnThenTheRowWithTheStatementsText) {
  for (const ValueCase& test : kValueChecks) {
    SCOPED_TRACE(test.name);
    const auto columns = TwoColumns();
    OnSelectClient(kCursor,
                   {columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(test.columns)},
                   test.rows);
    smart_ptr<osql::I_SqliteCursor> cursor = mStatement->Select(1);
    if (test.first) {
      ASSERT_TRUE(cursor->First());
    }
    const size_t before = Requests().size();
    smart_ptr<I_Value> value;
    const xException error = Raised([&] { value = cursor->get_Value(test.column); });
    if (*test.message == 0) {
      EXPECT_EQ(error.get_ErrorCode(), 0u);
      ASSERT_TRUE(value);
      EXPECT_EQ(value->get_String(-1), String("seven"));
      EXPECT_EQ(cursor->get_Value(test.column).get(), value.get());  // the held object, no copy
      EXPECT_EQ(Requests().size(), before);
    } else {
      EXPECT_EQ(error.get_ErrorCode(), 0x68500u);
      EXPECT_EQ(error.get_ErrorString().toUtf8(), test.message);
      const std::vector<peer::Request> sent = RequestsFrom(before);
      ASSERT_EQ(sent.size(), 1u);  // the text was asked of the statement
      EXPECT_EQ(sent[0].command, peer::sqlite::statement::kGetString6);
      EXPECT_EQ(sent[0].target, kStatement);
    }
  }
}

// The wire gives the first, second, third and fourth list; slots 5, 8, 6 and 7 answer them.
TEST_F(SqliteCursorTest, ColumnListsAnswerFromTheirWireOrder) {
  smart_ptr<osql::I_SqliteCursor> cursor = ClientCursor({});
  ASSERT_EQ(cursor->get_ColumnCount(), 2u);
  EXPECT_EQ(cursor->get_ColumnString5(1), String("name"));
  EXPECT_EQ(cursor->get_ColumnString8(1), String("TEXT"));
  EXPECT_EQ(cursor->get_ColumnString6(1), String("t.name"));
  EXPECT_EQ(cursor->get_ColumnString7(0), String("main"));
  EXPECT_EQ(cursor->get_ColumnString5(2), String());  // beyond the columns
}

TEST_F(SqliteCursorTest, ASecondSelectInvalidatesTheFirstCursor) {
  smart_ptr<osql::I_SqliteCursor> first = ClientCursor({{Long(1), VarChar("a")}});
  EXPECT_EQ(first->get_Statement().get(), mStatement.get());
  smart_ptr<osql::I_SqliteCursor> second = ClientCursor({{Long(2), VarChar("b")}}, kCursor + 1);
  ASSERT_NE(first.get(), second.get());
  const std::function<void()> kMoves[] = {
      [&] { first->First(); },
      [&] { first->Last(); },
      [&] { first->Next(); },
      [&] { first->Prev(); },
      [&] { first->put_Position(1); },
      [&] { first->get_Position(); },
      [&] { first->get_RecordCount(); },
      [&] { first->get_Value(0); },
  };
  for (const auto& move : kMoves) {
    const xException error = Raised(move);
    EXPECT_EQ(error.get_ErrorCode(), 0x68500u);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), "unknown: SqliteCursor is invalid");
  }
  EXPECT_EQ(first->get_ColumnCount(), 2u);  // the columns still answer
  EXPECT_FALSE(first->get_Statement());
  EXPECT_TRUE(second->First());
}

// The server reused the first cursor's handle for the next select: the new rows come in a new
// cursor, which the registry then names, and the old one stays invalid.
TEST_F(SqliteCursorTest, AReusedHandleGetsANewCursorFromTheReply) {
  smart_ptr<osql::I_SqliteCursor> first = ClientCursor({{Long(1), VarChar("a")}});
  smart_ptr<osql::I_SqliteCursor> second =
      ClientCursor({{Long(2), VarChar("b")}, {Long(3), VarChar("c")}});
  ASSERT_NE(first.get(), second.get());
  EXPECT_EQ(second->get_RecordCount(), 2u);
  EXPECT_EQ(ErrorCodeOf([&] { first->First(); }), 0x68500u);
  smart_ptr<I_Connectable> registered = GetStubRegistry(mConnection)->Find(kCursor);
  EXPECT_EQ(registered.get(), ConnectablePartOf(second.get()));
}

// The stream a reply is received from, made before the packet that reads it.
struct FedStream {
  explicit FedStream(const peer::ParamWriter& inParams) : mFed(new MemoryStream) {
    mFed->Feed(peer::EncodePlain(inParams.ToFrame(0, 79), false));  // 79: a reply
  }
  smart_ptr<MemoryStream> mFed;
};

// A reply that runs a probe before every count and String the maker reads from it.
class ProbedReply final : private FedStream, public PacketRcv {
 public:
  ProbedReply(const peer::ParamWriter& inParams, std::function<void()> inProbe)
      : FedStream(inParams),
        PacketRcv(mFed.get(), nullptr, nullptr, false),
        mProbe(std::move(inProbe)) {
    Receive();
  }
  uint32_t ReadU32() override {
    mProbe();
    return PacketRcv::ReadU32();
  }
  void ReadString(String& outText) override {
    mProbe();
    PacketRcv::ReadString(outText);
  }

 private:
  std::function<void()> mProbe;
};

struct MakerCase {
  const char* name;
  int16_t location;
  bool rows;       // the reply carries rows (read only for location 1)
  bool truncated;  // the rows claim more than arrived
};

const MakerCase kMakerReplies[] = {
    {"client-side, columns and rows", 1, true, false},
    {"server-side, columns only", 2, false, false},
    {"client-side, rows cut short", 1, true, true},
};

// A select on another thread may look the handle up while the maker reads the reply with the
// connection lock released: the cursor is not in the registry until its link, columns and rows
// are in place, and a reply that fails leaves nothing registered.
TEST_F(SqliteCursorTest, TheMakerEntersTheCursorOnlyOnceItIsBuilt) {
  constexpr uint64_t kHandle = kCursor + 7;
  for (const MakerCase& test : kMakerReplies) {
    SCOPED_TRACE(test.name);
    peer::ParamWriter params;
    peer::sqlite::PutColumns(params, TwoColumns());
    if (test.truncated) {
      params.U32(0x10000000);  // rows
    } else if (test.rows) {
      peer::sqlite::PutRows(params, {{Long(1), VarChar("a")}});
    }
    size_t probes = 0;
    size_t registered = 0;
    ProbedReply reply(params, [&] {
      ++probes;
      if (GetStubRegistry(mConnection)->Find(kHandle)) ++registered;
    });
    smart_ptr<osql::StatementLink> link(
        new osql::StatementLink(osql::SqliteStatementPartOf(mStatement.get())));
    smart_ptr<osql::I_SqliteCursor> cursor;
    const uint32_t code = ErrorCodeOf([&] {
      cursor = osql::MakeSqliteCursorProxy(kHandle, mConnection, link, test.location, reply);
    });
    EXPECT_GT(probes, 0u);
    EXPECT_EQ(registered, 0u);
    if (test.truncated) {
      EXPECT_EQ(code, 0x82515u);
      EXPECT_FALSE(GetStubRegistry(mConnection)->Find(kHandle));
      continue;
    }
    ASSERT_TRUE(cursor);
    EXPECT_EQ(GetStubRegistry(mConnection)->Find(kHandle).get(), ConnectablePartOf(cursor.get()));
    EXPECT_EQ(cursor->get_Statement().get(), mStatement.get());
    EXPECT_EQ(cursor->get_ColumnCount(), 2u);
    cursor.reset();  // leaves the registry for the next case
  }
}

// The application keeps the cursor and lets the statement go on another thread while it uses
// the cursor: the cursor turns invalid and never reaches the statement being destroyed.
TEST_F(SqliteCursorTest, AStatementDestroyedWhileItsCursorIsUsedOnAnotherThread) {
  for (int round = 0; round < 100; ++round) {
    smart_ptr<osql::I_SqliteStatement> statement =
        osql::MakeSqliteStatementProxy(kStatement, mConnection);
    OnSelectClient(kCursor, TwoColumns(), {{Long(1), VarChar("a")}, {Long(2), VarChar("b")}});
    smart_ptr<osql::I_SqliteCursor> cursor = statement->Select(1);
    std::atomic<int> uses{0};
    std::atomic<bool> released{false};
    std::atomic<bool> sawInvalid{false};
    std::thread user([&] {
      // Bounded: once the statement is released, the next use finds the cursor invalid.
      for (int afterRelease = 0; !sawInvalid && afterRelease < 3;) {
        if (released) ++afterRelease;
        try {
          cursor->Next();
          cursor->Prev();
          if (smart_ptr<osql::I_SqliteStatement> owner = cursor->get_Statement()) {
            owner->AddRef();
            owner->Release();
          }
        } catch (const osql::xSqliteError& error) {
          if (error.get_ErrorCode() == 0x68500) sawInvalid = true;
        }
        ++uses;
      }
    });
    while (uses < 50) std::this_thread::yield();
    statement.reset();  // the last reference, unless the cursor thread holds one a moment
    released = true;
    user.join();
    EXPECT_TRUE(sawInvalid);
    EXPECT_FALSE(cursor->get_Statement());
  }
}

}  // namespace
}  // namespace zel::test
