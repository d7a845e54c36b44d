// The readers of the server's SQLite replies.
#include "sqlite/SqliteReaders.h"

#include <utility>

#include "platform/values/OwnBytes.h"
#include "runtime/packets/CompoundValues.h"

namespace zel::osql {

namespace {

// A column has a String in each of the four lists, and a String is at least its u32 length.
constexpr uint64_t kMinColumnBytes = 4 * 4;

// The bits combine: 0x5 announces a cursor and a row ID but no affected count.
constexpr uint32_t kFlagCursor = 0x1;
constexpr uint32_t kFlagAffected = 0x2;
constexpr uint32_t kFlagRowID = 0x4;

}  // namespace

// Fills a local set and moves it out at the end, so a read that throws midway leaves outColumns as
// it was. The lists arrive whole, one after another: with 2 columns, texts 1 and 2 go to list 0
// and texts 7 and 8 to list 3.
void ReadSqliteColumns(I_PacketRcv& ioReply, SqliteColumns& outColumns) {
  const uint32_t count = ReadCount(ioReply, kMinColumnBytes);
  SqliteColumns columns;
  for (std::vector<String>& list : columns.mLists) {
    list.resize(count);
    for (String& text : list) ioReply.ReadString(text);
  }
  outColumns = std::move(columns);
}

void ReadSqliteRows(I_PacketRcv& ioReply, smart_ptr<SqliteRows>& ioRows) {
  ReadValueArrayArray(&ioReply, ioRows, nullptr);
}

uint32_t ReadExecuteReply(I_PacketRcv& ioReply, SqliteQueryResult& ioResult,
                          const std::function<smart_ptr<I_SqliteCursor>()>& inReadCursor) {
  const uint32_t flags = ioReply.ReadU32();
  smart_ptr<I_SqliteCursor> cursor;
  // Values the flags don't announce keep what the result already held.
  int64_t rowID = ioResult.get_LastInsertedRowID();
  int64_t affected = ioResult.get_AffectedRecords();
  if (flags & kFlagCursor) cursor = inReadCursor();
  // The row ID precedes the affected count in the reply, although its bit is the higher one.
  if (flags & kFlagRowID) rowID = ioReply.ReadI64();
  if (flags & kFlagAffected) affected = ioReply.ReadI64();
  // The result changes only after every read has succeeded.
  if (flags & kFlagCursor) ioResult.put_Cursor(std::move(cursor));
  ioResult.put_LastInsertedRowID(rowID);
  ioResult.put_AffectedRecords(affected);
  return flags;
}

void ReadBlobBytes(I_PacketRcv& ioReply, void* outBuffer, uint32_t inCount) {
  RequireRoom(ioReply, inCount, 1);
  ioReply.ReadBytes(outBuffer, inCount);
}

}  // namespace zel::osql
