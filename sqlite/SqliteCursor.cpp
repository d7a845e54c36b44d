// The SQLite cursors: the column lists, the statement link, the client-side navigation and
// values, and the maker.
#include "sqlite/SqliteCursor.h"

#include <utility>

#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyMakers.h"
#include "sqlite/SqliteStatement.h"

namespace zel::osql {

namespace {

// The message of a cursor error: the first text, ": " and the second.
[[noreturn]] void RaiseCursorError(const String& inFirst, const char16_t* inSecond) {
  String first(inFirst);
  // With "unknown" as first text and "SqliteCursor is invalid" as second, the message reads
  // "unknown: SqliteCursor is invalid".
  throw xSqliteError(err::kSqlite, first.c_str(), u": ", inSecond);
}

}  // namespace

uint32_t OC_SqliteCursor_imp::get_ColumnCount() {
  HoldConnectionLock hold(Connection().get());
  return mColumns.get_Count();
}

// inList must name an existing list. A column past the end gives the shared empty string, where
// get_Value raises. The returned reference outlives the lock taken here, so it is good only while
// the cursor and its lists stand unchanged.
const String& OC_SqliteCursor_imp::Column(size_t inList, uint32_t inColumn) {
  HoldConnectionLock hold(Connection().get());
  const std::vector<String>& list = mColumns.mLists[inList];
  return inColumn < list.size() ? list[inColumn] : String::sEmpty;
}

// Answers null when there is no statement to give; the navigation methods use RequireStatement,
// which raises instead.
smart_ptr<I_SqliteStatement> OC_SqliteCursor_imp::get_Statement() {
  return mLink ? mLink->Lock() : nullptr;
}

// Only the link is cleared; the columns stay readable, since get_ColumnCount and Column do not ask
// for the statement.
void OC_SqliteCursor_imp::Invalidate() noexcept {
  if (mLink) mLink->Clear();
}

smart_ptr<I_SqliteStatement> OC_SqliteCursor_imp::RequireStatement() const {
  // The statement is held through a smart pointer, so get_Value can still ask it for its message
  // text.
  smart_ptr<I_SqliteStatement> statement = mLink ? mLink->Lock() : nullptr;
  if (!statement) RaiseCursorError(String("unknown"), u"SqliteCursor is invalid");
  return statement;
}

const INTERFACE_ITEM OC_SqliteCursor_Client::sInterfaces[] = {
    InterfaceEntry<OC_SqliteCursor_Client, OC_SqliteCursor_imp, I_Connectable>(),
    InterfaceEntry<OC_SqliteCursor_Client, OC_SqliteCursor_imp, I_SqliteCursor>(),
    InterfaceEntry<OC_SqliteCursor_Client, ForeignPlugin_imp, I_ForeignPlugin>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM OC_SqliteCursor_Server::sInterfaces[] = {
    InterfaceEntry<OC_SqliteCursor_Server, OC_SqliteCursor_imp, I_Connectable>(),
    InterfaceEntry<OC_SqliteCursor_Server, OC_SqliteCursor_imp, I_SqliteCursor>(),
    InterfaceEntry<OC_SqliteCursor_Server, ForeignPlugin_imp, I_ForeignPlugin>(),
    kInterfaceEnd,
};

void OC_SqliteCursor_Client::ReadRows(I_PacketRcv& ioReply) {
  // The columns come before the rows in the reply, so this order is fixed.
  ReadColumns(ioReply);
  ReadSqliteRows(ioReply, mRows);
}

uint32_t OC_SqliteCursor_Client::get_RecordCount() {
  HoldConnectionLock hold(Connection().get());
  // Called just for its error: the rows are held locally, but a cursor without its statement must
  // not answer.
  RequireStatement();
  return RowCount();
}

uint32_t OC_SqliteCursor_Client::get_Position() {
  HoldConnectionLock hold(Connection().get());
  RequireStatement();
  // Positions count from 1; 0 means no current row.
  return mPosition;
}

bool OC_SqliteCursor_Client::put_Position(uint32_t inRow) {
  HoldConnectionLock hold(Connection().get());
  RequireStatement();
  // With 3 rows, 1 to 3 are accepted; 0 and 4 answer false and leave the position as it was.
  if (inRow == 0 || inRow > RowCount()) return false;
  mPosition = inRow;
  return true;
}

bool OC_SqliteCursor_Client::First() {
  HoldConnectionLock hold(Connection().get());
  RequireStatement();
  if (RowCount() == 0) return false;
  mPosition = 1;
  return true;
}

bool OC_SqliteCursor_Client::Last() {
  HoldConnectionLock hold(Connection().get());
  RequireStatement();
  // Unlike First, this assigns even when there are no rows, which sets the position to 0 and
  // answers false.
  mPosition = RowCount();
  return mPosition != 0;
}

bool OC_SqliteCursor_Client::Next() {
  HoldConnectionLock hold(Connection().get());
  RequireStatement();
  // From position 0 the first call moves to row 1, so a loop on Next visits every row. At the last
  // row it answers false and stays there.
  if (RowCount() <= mPosition) return false;
  ++mPosition;
  return true;
}

bool OC_SqliteCursor_Client::Prev() {
  HoldConnectionLock hold(Connection().get());
  RequireStatement();
  // Row 1 is the lower end: Prev does not step back to 0.
  if (mPosition < 2) return false;
  --mPosition;
  return true;
}

smart_ptr<I_Value> OC_SqliteCursor_Client::get_Value(uint32_t inColumn) {
  HoldConnectionLock hold(Connection().get());
  const smart_ptr<I_SqliteStatement> statement = RequireStatement();
  // A row may hold fewer values than the cursor has columns: it is checked too.
  const SqliteRow* row = mPosition != 0 ? (*mRows)[mPosition - 1].get() : nullptr;
  // The column is tested before the position, so a bad column is reported even with no current
  // row. With 4 columns and a row of 2 values, column 3 raises here. A null row at a nonzero
  // position raises the same error.
  if (inColumn >= Columns().mLists[2].size() || (row != nullptr && inColumn >= row->get_Count()) ||
      (mPosition != 0 && row == nullptr)) {
    RaiseCursorError(statement->get_String6(), u"inColumnIndex is out of bound");
  }
  // Past this test the row is not null and holds the column, which the last line relies on.
  if (mPosition == 0) RaiseCursorError(statement->get_String6(), u"No current record.");
  return (*row)[inColumn];
}

smart_ptr<I_SqliteCursor> MakeSqliteCursorProxy(uint64_t inHandle,
                                                smart_ptr<I_Connection> inConnection,
                                                smart_ptr<StatementLink> inLink, int16_t inLocation,
                                                I_PacketRcv& ioReply) {
  // Location 1 reads columns and rows from the reply; any other location reads the columns alone.
  // Both set the statement link before reading.
  if (inLocation == 1) {
    return MakeProxyBuiltFirst<OC_SqliteCursor_Client, I_SqliteCursor>(
        inHandle, std::move(inConnection), [&](OC_SqliteCursor_Client& ioCursor) {
          ioCursor.put_StatementLink(std::move(inLink));
          ioCursor.ReadRows(ioReply);
        });
  }
  return MakeProxyBuiltFirst<OC_SqliteCursor_Server, I_SqliteCursor>(
      inHandle, std::move(inConnection), [&](OC_SqliteCursor_Server& ioCursor) {
        ioCursor.put_StatementLink(std::move(inLink));
        ioCursor.ReadColumns(ioReply);
      });
}

OC_SqliteCursor_imp* SqliteCursorPartOf(I_SqliteCursor* inCursor) noexcept {
  // Null comes back for a null cursor as well as for one of another class.
  return dynamic_cast<OC_SqliteCursor_imp*>(inCursor);
}

}  // namespace zel::osql
