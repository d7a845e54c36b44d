// The readers of the server's SQLite replies: a cursor's column lists and rows, the execute
// reply with what its flags announce, and the bytes of a BLOB read. Each reads from the
// current position of a reply whose code was checked, and checks every count against the
// bytes left before it makes room; a reply that fails raises 0x82515 and leaves the reader's
// result as it was.
//
//   column lists   u32 n; when not 0: n Strings of the first list, then n of the second,
//                  n of the third, n of the fourth
//   rows           u32 row count; per row u32 value count and that many values (the compound
//                  value form); a count of 0 leaves the rows null
//   execute reply  u32 flags; bit 0: the cursor (its handle and data); bit 2: i64 last
//                  inserted row id; bit 1: i64 affected records, in this order. Other bits
//                  are ignored
//   BLOB bytes     exactly the count asked for, raw
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/sql/I_SqliteCursor.h"
#include "platform/sql/SqliteQueryResult.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel::osql {

using SqliteRow = ArrayOfSmartPtrs<I_Value>;
using SqliteRows = ArrayOfSmartPtrs<SqliteRow>;

// A cursor's four column lists in wire order, one String per column in each.
struct SqliteColumns {
  std::array<std::vector<String>, 4> mLists;
  uint32_t get_Count() const noexcept { return static_cast<uint32_t>(mLists[0].size()); }
};

// Reads the column lists into outColumns, which it replaces only once all are read.
void ReadSqliteColumns(I_PacketRcv& ioReply, SqliteColumns& outColumns);

// Reads a client-side cursor's rows (no localization context for text values).
void ReadSqliteRows(I_PacketRcv& ioReply, smart_ptr<SqliteRows>& ioRows);

// Reads the execute reply's flags and what they announce into ioResult. The cursor is read by
// inReadCursor, which leaves the reply after the cursor's data. Returns the flags.
uint32_t ReadExecuteReply(I_PacketRcv& ioReply, SqliteQueryResult& ioResult,
                          const std::function<smart_ptr<I_SqliteCursor>()>& inReadCursor);

// Copies exactly inCount raw bytes into outBuffer; a reply with fewer bytes left raises
// 0x82515 before anything is copied.
void ReadBlobBytes(I_PacketRcv& ioReply, void* outBuffer, uint32_t inCount);

}  // namespace zel::osql
