// The readers of the SQL database's select and query replies: the cursor a select reply names
// (client-side from the reply's own bytes, server-side by its handle) and the query result
// with its values, date/time format, warnings, tunes, outputs and last record id. Each reads
// from the current position of a reply whose code was checked, with the connection lock
// released; every count is checked against the bytes left before anything is made, and a reply
// that fails raises 0x82515.
//
//   select reply   bool: a cursor follows; when true: from header level 870 the owning SQL
//                  database's handle (0: the database asked); then for location 1 the
//                  client-side cursor's contents, for any other location the cursor's handle
//   query reply    u32 value kind (server version below 867: 1 cursor, 2 bool, 3 u32,
//                  4 String) or value bits (from 867: 0x1, 0x2, 0x4, 0x8, read in that order);
//                  u16 flags; the values (a cursor as a select reply); from level 850 bool: a
//                  date/time format follows, then the format; from 865 u16 extras bits (0x1
//                  warnings, 0x2 tunes, 0x4 outputs: string arrays, in that order); from 866
//                  u32 last record id
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/records/DTFormat.h"
#include "platform/schema/I_Database.h"
#include "platform/sql/I_Cursor.h"
#include "platform/sql/QueryResult.h"
#include "sql/CursorOwner.h"

namespace zel::osql {

// What the readers ask of an SQL database that owns the results: the database part its cursors
// name as owner, its cursor list, and its date/time format (each under the database's own
// small locks, never the connection's).
class SqlResultOwner : public CursorList {
 public:
  // The database part handed to the cursor maker; not counted.
  virtual I_Database* OwnerDatabasePart() noexcept = 0;
  // Appends a cursor this database now owns; takes the cursor-list lock alone.
  virtual void AddCursor(I_Cursor* inCursor) noexcept = 0;
  virtual DTFormat ReadDateTimeFormat() = 0;
  virtual void WriteDateTimeFormat(const DTFormat& inFormat) = 0;

 protected:
  ~SqlResultOwner() = default;
};

// Where a reader runs: the connection, the database the request went to (null for none), and
// the cursor location and kind the request asked for.
struct SqlReadContext {
  smart_ptr<I_Connection> mConnection;
  SqlResultOwner* mDatabase = nullptr;
  uint16_t mLocation = 0;
  uint16_t mKind = 0;
};

// The cursor of a select reply, null when the reply has none (its bool false, or a server-side
// handle 0). A cursor found in the registry is returned as it is (its QueryInterface 303) and
// enters no list; a new one is appended to its owner's cursor list, and one whose owner is not
// an SQL database of this connection enters none.
smart_ptr<I_Cursor> ReadCursor(I_PacketRcv& ioReply, const SqlReadContext& inContext);

// A query result. The date/time format of the reply, when it carries one, becomes the
// database's own; otherwise the result takes a copy of the database's.
smart_ptr<QueryResult> ReadQueryResult(I_PacketRcv& ioReply, const SqlReadContext& inContext);

// The tail of a query reply from its extras bits on, into ioResult.
void ReadQueryResultExtras(I_PacketRcv& ioReply, QueryResult& ioResult);

}  // namespace zel::osql
