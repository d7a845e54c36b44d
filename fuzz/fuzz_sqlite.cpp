// The readers of SQLite replies: a cursor's column lists, a client-side cursor's rows through
// the cursor maker (then every navigation and value of the cursor), the execute reply, and the
// bytes of a BLOB read.
//
// Input: u8 reader choice (0 column lists, 1 client-side cursor, 2 server-side cursor, 3 execute
// reply, 4 BLOB bytes), u16 BLOB count (read for every choice), then the reply's parameters
// (for 1 and 2 they start at the cursor's handle, as a select reply does).
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - A reader raises nothing but 0x82515; when it raises, its result is as it was given (column
//   lists, execute result, the BLOB buffer).
// - Column lists read whole: the four lists have one String per column each.
// - A client-side cursor answers navigation within its rows, and get_Value of any column either
//   gives the row's value or raises a library error (never reads past a short row).
// - A BLOB read that succeeds copies exactly the bytes that came.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/sql/SqliteQueryResult.h"
#include "sqlite/SqliteCursor.h"
#include "sqlite/SqliteReaders.h"
#include "sqlite/SqliteStatement.h"
#include "tests/support/packet_pair.h"

namespace zel::fuzz {
namespace {

void ReadColumns(I_PacketRcv& ioReply) {
  osql::SqliteColumns columns;
  columns.mLists[0].push_back(String("before"));
  if (!Sound([&] { osql::ReadSqliteColumns(ioReply, columns); }, {err::kMalformedFrame})) {
    Check(columns.mLists[0].size() == 1 && columns.mLists[1].empty(),
          "failed column lists are left as they were");
    return;
  }
  for (const auto& list : columns.mLists) {
    Check(list.size() == columns.get_Count(), "every list has one String per column");
  }
}

// The cursor's statement: no connection, so its text raises (a library error).
smart_ptr<osql::I_SqliteCursor> MakeCursor(I_PacketRcv& ioReply, int16_t inLocation,
                                           const smart_ptr<osql::I_SqliteStatement>& inStatement) {
  auto* owner = osql::SqliteStatementPartOf(inStatement.get());
  const uint64_t handle = ioReply.ReadId();
  if (handle == 0) return nullptr;
  return osql::MakeSqliteCursorProxy(handle, nullptr,
                                     smart_ptr<osql::StatementLink>(new osql::StatementLink(owner)),
                                     inLocation, ioReply);
}

void Exercise(osql::I_SqliteCursor& ioCursor, bool inClient) {
  const uint32_t columns = ioCursor.get_ColumnCount();
  for (uint32_t c = 0; c <= columns; ++c) {
    ioCursor.get_ColumnString5(c);
    ioCursor.get_ColumnString6(c);
    ioCursor.get_ColumnString7(c);
    ioCursor.get_ColumnString8(c);
  }
  if (!inClient) return;
  const uint32_t rows = ioCursor.get_RecordCount();
  for (bool moved = ioCursor.First(); moved; moved = ioCursor.Next()) {
    Check(ioCursor.get_Position() >= 1 && ioCursor.get_Position() <= rows, "a position is a row");
    for (uint32_t c = 0; c <= columns; ++c) {
      Survives([&] {
        if (smart_ptr<I_Value> value = ioCursor.get_Value(c)) value->get_Type();
      });
    }
  }
  Check(!ioCursor.put_Position(rows + 1), "no position after the last row");
  Survives([&] { ioCursor.get_Value(0); });
}

void ReadCursor(I_PacketRcv& ioReply, int16_t inLocation) {
  smart_ptr<osql::I_SqliteStatement> statement = osql::MakeSqliteStatementProxy(5, nullptr);
  smart_ptr<osql::I_SqliteCursor> cursor;
  if (!Sound([&] { cursor = MakeCursor(ioReply, inLocation, statement); },
             {err::kMalformedFrame})) {
    return;
  }
  if (cursor) Exercise(*cursor, inLocation == 1);
}

void ReadExecute(I_PacketRcv& ioReply) {
  smart_ptr<osql::I_SqliteStatement> statement = osql::MakeSqliteStatementProxy(5, nullptr);
  smart_ptr<osql::SqliteQueryResult> result(new osql::SqliteQueryResult);
  smart_ptr<osql::I_SqliteCursor> made;
  const bool read = Sound(
      [&] {
        osql::ReadExecuteReply(ioReply, *result, [&] {
          made = MakeCursor(ioReply, 1, statement);
          return made;
        });
      },
      {err::kMalformedFrame});
  if (!read) {
    Check(!result->get_Cursor() && result->get_LastInsertedRowID() == 0 &&
              result->get_AffectedRecords() == 0,
          "a failed execute reply leaves the result as it was");
    return;
  }
  if (result->get_Cursor()) Exercise(*result->get_Cursor(), true);
}

void ReadBlob(I_PacketRcv& ioReply, uint16_t inCount, const Bytes& inParams) {
  std::vector<uint8_t> buffer(inCount, 0xEE);
  if (!Sound([&] { osql::ReadBlobBytes(ioReply, buffer.data(), inCount); },
             {err::kMalformedFrame})) {
    for (uint8_t byte : buffer)
      Check(byte == 0xEE, "a failed BLOB read leaves the buffer untouched");
    return;
  }
  Check(inCount <= inParams.size() &&
            (inCount == 0 || std::memcmp(buffer.data(), inParams.data(), inCount) == 0),
        "a BLOB read copies the bytes that came");
}

}  // namespace
}  // namespace zel::fuzz

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::Input input(inData, inSize);
  const uint8_t choice = input.U8() % 5;
  const uint16_t count = input.U16();
  const std::span<const uint8_t> rest = input.Rest();
  const fuzz::Bytes params(rest.begin(), rest.end());
  test::ReplyOf reply(params);
  switch (choice) {
    case 0:
      fuzz::ReadColumns(*reply.get());
      break;
    case 1:
      fuzz::ReadCursor(*reply.get(), 1);
      break;
    case 2:
      fuzz::ReadCursor(*reply.get(), 2);
      break;
    case 3:
      fuzz::ReadExecute(*reply.get());
      break;
    default:
      fuzz::ReadBlob(*reply.get(), count, params);
      break;
  }
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
