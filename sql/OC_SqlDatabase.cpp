// The SQL database proxy: its lists, the SQL requests with their bindings and files, close and
// destruction.
#include "sql/OC_SqlDatabase.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FileTransfer.h"
#include "schema/FileCalls.h"
#include "schema/LocationCalls.h"
#include "sql/OC_Cursor_imp.h"
#include "sql/OC_SqlStatement.h"
#include "sql/SqlReaders.h"

namespace zel::osql {

namespace {

constexpr uint32_t kReleaseObject = 12;  // system method, to the database's handle
// Starting room, not a limit: the cursor list reserves it once in the constructor, the statement
// list before an append, where a repeated reserve changes nothing.
constexpr size_t kListRoom = 10;

[[noreturn]] void Refuse(const char* inWhy) { throw xFeatureError(err::kFeature, inWhy); }

// Single-byte text up to its terminating zero (none for null).
void PutWholeText(PacketSnd& ioRequest, const char* inText) {
  // The length comes from strlen, so "abc" goes out with length 3 and its terminating zero is not
  // counted.
  ioRequest.PutStringA(inText != nullptr ? inText : "",
                       inText != nullptr ? static_cast<uint32_t>(std::strlen(inText)) : 0);
}

}  // namespace

OC_SqlDatabase::OC_SqlDatabase(smart_ptr<I_Connection> inConnection)
    : OC_Database_imp(inConnection) {
  mCursors.reserve(kListRoom);
  // The database part's constructor has already run and holds the new object's handle, so the SQL
  // part can now be given the same connection and handle. The qualified calls set this one part;
  // the overrides below would write both.
  StubPart().OC_Connectable_Imp::put_Connection(std::move(inConnection));
  StubPart().OC_Connectable_Imp::put_RemoteID(DatabasePart().get_RemoteID());
}

OC_SqlDatabase::~OC_SqlDatabase() {
  // Comes before the release, so a cursor or statement that outlives the database finds a cleared
  // link instead of a pointer to a destroyed object.
  DrainLists();
  try {
    const smart_ptr<I_Connection> connection = StubPart().Connection();
    // The release goes out only with a connection, a non-zero handle, the session that issued it
    // and a live connection. The null test must stay ahead of get_IsAlive().
    if (connection && StubPart().get_RemoteID() != 0 && StubPart().IsOfCurrentSession() &&
        connection->get_IsAlive()) {
      RemoteExchange release(StubPart(), kReleaseObject);
      release.Send();
      // The reply is taken but not checked: an error in it changes nothing here, and an exception
      // must not leave a destructor.
      release.Receive();
    }
  } catch (...) {
    // The server releases the database with the session anyway.
  }
  Registration().Leave();
}

void OC_SqlDatabase::put_Connection(smart_ptr<I_Connection> inConnection) {
  // Both parts keep their own copy, and requests go out through either, so they must change
  // together. The first call copies the pointer and the second moves it; the other way round the
  // SQL part would get an empty one.
  StubPart().OC_Connectable_Imp::put_Connection(inConnection);
  OC_Database_imp::put_Connection(std::move(inConnection));
}

void OC_SqlDatabase::put_RemoteID(uint64_t inRemoteID) {
  StubPart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
  OC_Database_imp::put_RemoteID(inRemoteID);
}

// ---- The lists ---------------------------------------------------------------------------

void OC_SqlDatabase::AddCursor(I_Cursor* inCursor) noexcept {
  if (inCursor == nullptr) return;
  auto* part = dynamic_cast<OC_Cursor_imp*>(inCursor);
  // The link is fetched before the list is locked and stored beside the cursor, so DrainLists()
  // can detach the cursor later without touching the object.
  smart_ptr<CursorOwnerLink> link = part != nullptr ? part->OwnerLink() : nullptr;
  MutexLock hold(mCursorLock);
  mCursors.push_back({inCursor, std::move(link)});
}

void OC_SqlDatabase::RemoveCursor(I_Cursor* inCursor) noexcept {
  MutexLock hold(mCursorLock);
  // Compares addresses and does not call the cursor, which may be in its destructor. A cursor that
  // DrainLists() has already dropped is simply not found.
  const auto found = std::find_if(mCursors.begin(), mCursors.end(), [&](const ListedCursor& inEntry) {
    return inEntry.cursor == inCursor;
  });
  if (found != mCursors.end()) mCursors.erase(found);
}

uint32_t OC_SqlDatabase::get_CursorCount() {
  MutexLock hold(mCursorLock);
  return static_cast<uint32_t>(mCursors.size());
}

I_Cursor* OC_SqlDatabase::get_Cursor(uint32_t inIndex) {
  MutexLock hold(mCursorLock);
  // Indexes start at 1: with three cursors, 1 gives mCursors[0], 3 gives mCursors[2], and 0 or 4
  // gives null. After an erase the later cursors move down by one, so an index is no lasting name
  // for a cursor. The returned pointer carries no reference.
  return inIndex >= 1 && inIndex <= mCursors.size() ? mCursors[inIndex - 1].cursor : nullptr;
}

uint32_t OC_SqlDatabase::get_SqlStatementCount() {
  MutexLock hold(mStatementLock);
  return static_cast<uint32_t>(mStatements.size());
}

I_SqlStatement* OC_SqlDatabase::get_SqlStatement(uint32_t inIndex) {
  // Taken before the list lock, in the same order as in CreateSqlStatement(), so that two threads
  // cannot each hold the lock the other waits for.
  HoldConnectionLock connection(StubPart().Connection().get());
  MutexLock hold(mStatementLock);
  return inIndex >= 1 && inIndex <= mStatements.size() ? mStatements[inIndex - 1].statement
                                                       : nullptr;
}

bool OC_SqlDatabase::ForgetSqlStatement(const I_SqlStatement* inStatement) noexcept {
  MutexLock hold(mStatementLock);
  const auto found = std::find_if(mStatements.begin(), mStatements.end(),
                                  [&](const ListedStatement& inEntry) {
                                    return inEntry.statement == inStatement;
                                  });
  // True goes to the one call that really took the statement out. LeaveOwner() depends on this to
  // decide whether the server still has to be told.
  if (found == mStatements.end()) return false;
  mStatements.erase(found);
  return true;
}

smart_ptr<I_SqlStatement> OC_SqlDatabase::CreateSqlStatement(const String& inSql) {
  HoldConnectionLock connection(StubPart().Connection().get());
  RemoteExchange exchange(StubPart(), kCreateSqlStatement);
  arg::PutArg(exchange.Request(), inSql);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  const uint64_t handle = exchange.Reply().mPacket.ReadId();
  // A zero handle stands for no statement: the caller gets null and the list is left alone.
  if (handle == 0) return nullptr;
  smart_ptr<I_SqlStatement> statement;
  // The server may answer with a handle that a live proxy already stands for. That proxy is
  // returned instead of a second one for the same handle.
  if (smart_ptr<I_Connectable> found = FindLiveProxy(StubPart(), handle)) {
    statement = smart_ptr<I_SqlStatement>(QueryAs<I_SqlStatement>(found.get()));
    // Listed only where its link leads: a statement of another database, or one already
    // detached, leaves no plain pointer here. One of this database that was taken out of the
    // list comes back into it, once. The link is read under the list's lock, so a close
    // cannot detach it in between.
    OC_SqlStatement_imp* part = SqlStatementPartOf(statement.get());
    if (part != nullptr && part->OwnerLink()) {
      MutexLock hold(mStatementLock);
      // A statement must not be listed twice: ForgetSqlStatement() erases one entry, so a
      // duplicate would stay behind as a pointer to a destroyed statement.
      const bool listed = std::any_of(mStatements.begin(), mStatements.end(),
                                      [&](const ListedStatement& inEntry) {
                                        return inEntry.statement == statement.get();
                                      });
      if (!listed && part->OwnerLink()->Names(this)) {
        mStatements.reserve(kListRoom);
        mStatements.push_back({statement.get(), part->OwnerLink()});
      }
    }
    return statement;
  }
  statement = MakeSqlStatementProxy(handle, StubPart().Connection(), this);
  MutexLock hold(mStatementLock);
  mStatements.reserve(kListRoom);
  // The entry shares the link block that the maker gave the statement, so clearing it from the
  // list side detaches the statement itself.
  mStatements.push_back({statement.get(), SqlStatementPartOf(statement.get())->OwnerLink()});
  return statement;
}

void OC_SqlDatabase::RemoveSqlStatement(smart_ptr<I_SqlStatement> inStatement) {
  // The cast yields null both for a null pointer and for a foreign class, so one test covers both
  // before any lock is taken.
  if (SqlStatementPartOf(inStatement.get()) == nullptr) Refuse("inStatement");
  HoldConnectionLock connection(StubPart().Connection().get());
  Call<&I_SqlDatabase::RemoveSqlStatement>(static_cast<OC_Gen_SqlDatabase*>(this),
                                           kRemoveSqlStatement,
                                           arg::Proxy(inStatement, "inStatement"));
  // Unlisted after the server call, so a call that throws leaves the statement listed. Once it is
  // out, its destructor gets false from ForgetSqlStatement() and sends nothing. Its link is not
  // cleared, which lets CreateSqlStatement() list it again.
  ForgetSqlStatement(inStatement.get());
}

// Takes the bare handle because the caller is a statement on its way out, for which no new counted
// reference should be made. The request uses the same method number as RemoveSqlStatement().
void OC_SqlDatabase::RemoveSqlStatementOnServer(uint64_t inStatementHandle) {
  RemoteExchange exchange(StubPart(), kRemoveSqlStatement);
  exchange.Request().PutId(inStatementHandle);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
}

void OC_SqlDatabase::DrainLists() noexcept {
  {
    MutexLock hold(mCursorLock);
    while (!mCursors.empty()) {
      // The link is cleared while the entry still holds it, and the entry goes afterwards. A
      // cursor of a foreign class has no link to clear.
      if (mCursors.back().link) mCursors.back().link->Clear();
      mCursors.pop_back();
    }
  }
  MutexLock hold(mStatementLock);
  while (!mStatements.empty()) {
    // No null test is needed: CreateSqlStatement() is the one place that adds entries, and both of
    // its paths store a link that is set.
    mStatements.back().link->Clear();
    mStatements.pop_back();
  }
}

void OC_SqlDatabase::Close() {
  // Drained before the database part closes, so the lists are empty and the statements detached
  // even if that close throws.
  DrainLists();
  OC_Database_imp::Close();
}

smart_ptr<I_Database> OC_SqlDatabase::get_AsDatabase() {
  return smart_ptr<I_Database>(static_cast<OC_Gen_Database*>(this));
}

// ---- The requests ------------------------------------------------------------------------

template <class Result, class Read>
Result OC_SqlDatabase::Request(uint32_t inMethod, const String& inSql, const uint16_t* inOptions,
                               size_t inCount, const smart_ptr<BindingRow>& inBindings,
                               const smart_ptr<I_Location>& inFile, Read&& inRead) {
  // Common path of the select and the queries. The request holds the SQL text, the options in
  // array order, the bindings and, for a file request, the path at the end.
  RemoteExchange exchange(StubPart(), inMethod);
  PacketSnd& request = exchange.Request();
  arg::PutArg(request, inSql);
  for (size_t i = 0; i < inCount; ++i) arg::PutArg(request, inOptions[i]);
  WriteValueArray(&request, inBindings);
  if (inFile) request.PutString(inFile->get_Path());
  exchange.Send();
  std::optional<FileTransfer> transfer;
  if (inFile) {
    transfer.emplace(exchange.Connection());
    transfer->SendFileInChunks2(inFile);
    // The final reply of the transfer is handed to the exchange, so the check and the reader below
    // work alike with and without a file.
    exchange.AdoptReply(transfer->ReceiveFinalReply());
  } else {
    exchange.Receive();
  }
  // The result is built with every level of the lock released; a failure goes on once the
  // lock is taken back.
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  // The server's own error, raised by the check above, takes precedence over a failure noted
  // during the transfer.
  if (transfer) transfer->RaiseFailure();
  // The reader must finish with the packet before returning, as the reply belongs to the exchange,
  // which ends with this function.
  return inRead(exchange.Reply().mPacket);
}

smart_ptr<I_Cursor> OC_SqlDatabase::SqlSelect(const String& inSql, uint16_t inLocation,
                                              uint16_t inKind, uint16_t inOption,
                                              smart_ptr<BindingRow> inBindings) {
  // The count passed below must match this array. Location and kind also go to the reader through
  // Context(), while the option goes to the server alone.
  const uint16_t options[] = {inLocation, inKind, inOption};
  return Request<smart_ptr<I_Cursor>>(kSqlSelect, inSql, options, 3, inBindings, nullptr,
                                      [&](I_PacketRcv& ioReply) {
                                        return ReadCursor(ioReply, Context(inLocation, inKind));
                                      });
}

smart_ptr<QueryResult> OC_SqlDatabase::SqlQuery(const String& inSql, uint16_t inLocation,
                                                uint16_t inKind, uint16_t inOption,
                                                smart_ptr<BindingRow> inBindings) {
  const uint16_t options[] = {inLocation, inKind, inOption};
  return Request<smart_ptr<QueryResult>>(
      kSqlQuery, inSql, options, 3, inBindings, nullptr, [&](I_PacketRcv& ioReply) {
        return ReadQueryResult(ioReply, Context(inLocation, inKind));
      });
}

smart_ptr<QueryResult> OC_SqlDatabase::SqlQuery(const String& inSql, uint16_t inLeading,
                                                uint16_t inLocation, uint16_t inKind,
                                                uint16_t inOption,
                                                smart_ptr<BindingRow> inBindings) {
  return SqlQuery(inSql, inLeading, inLocation, inKind, inOption, std::move(inBindings), nullptr);
}

smart_ptr<QueryResult> OC_SqlDatabase::SqlQuery(const String& inSql, uint16_t inLeading,
                                                uint16_t inLocation, uint16_t inKind,
                                                uint16_t inOption,
                                                smart_ptr<BindingRow> inBindings,
                                                smart_ptr<I_Location> inFile) {
  // Checked before Request() opens an exchange, so a missing file leaves the connection untouched.
  if (inFile) RequireFileToSend(inFile);
  const uint16_t options[] = {inLeading, inLocation, inKind, inOption};
  return Request<smart_ptr<QueryResult>>(
      inFile ? kSqlQueryFile : kSqlQuery4, inSql, options, 4, inBindings, inFile,
      [&](I_PacketRcv& ioReply) { return ReadQueryResult(ioReply, Context(inLocation, inKind)); });
}

void OC_SqlDatabase::Dump(smart_ptr<I_Location> inFirst, smart_ptr<I_Location> inSecond,
                          uint32_t inValue, bool inFlag, const char* inText) {
  if (!inSecond) {
    // Fixed arguments go to the database part here; of the caller's values, the first location and
    // the text are passed on.
    OC_Database_imp::Dump(std::move(inFirst), 1, 2, true, 0, inText);
    return;
  }
  // The second location is known to be set at this point, so the first is the one left to test.
  RequireLocation(inFirst);
  RemoteExchange exchange(StubPart(), OC_Gen_SqlDatabase::kDump);
  arg::PutArg(exchange.Request(), inValue);
  arg::PutArg(exchange.Request(), inFlag);
  PutWholeText(exchange.Request(), inText);
  exchange.Send();
  FileTransfer transfer(exchange.Connection());
  // The second file is asked for only when the first came whole.
  if (transfer.ReceiveFileInChunks2(inFirst)) transfer.ReceiveFileInChunks2(inSecond);
  // The final reply is read even when a file did not come whole, since it carries the server's own
  // account of the dump.
  exchange.AdoptReply(transfer.ReceiveFinalReply());
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  transfer.RaiseFailure();
}

smart_ptr<DumpResult> OC_SqlDatabase::LoadDump(uint16_t inValue, smart_ptr<I_Location> inFirst,
                                               smart_ptr<I_Location> inSecond,
                                               smart_ptr<I_Location> inThird,
                                               const char* inText) {
  if (!inSecond) return OC_Database_imp::LoadDump(inValue, std::move(inFirst), std::move(inThird), 1, inText);
  RequireLocation(inFirst);
  // The third location has to be set but its file need not exist: its path is named to the server
  // and its contents are not sent.
  RequireLocation(inThird);
  RequireFileToSend(inFirst);
  RequireFileToSend(inSecond);
  RemoteExchange exchange(StubPart(), OC_Gen_SqlDatabase::kLoadDump);
  PacketSnd& request = exchange.Request();
  arg::PutArg(request, uint32_t{inValue});
  request.PutString(inFirst->get_Path());
  request.PutString(inSecond->get_Path());
  request.PutString(inThird->get_Path());
  PutWholeText(request, inText);
  exchange.Send();
  FileTransfer transfer(exchange.Connection());
  // The second file follows only if the first went through. The final reply is read either way.
  if (transfer.SendFileInChunks2(inFirst)) transfer.SendFileInChunks2(inSecond);
  exchange.AdoptReply(transfer.ReceiveFinalReply());
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  transfer.RaiseFailure();
  smart_ptr<DumpResult> result;
  ReadDumpResult(&exchange.Reply().mPacket, result);
  return result;
}

// Several bases lead to I_Connectable, so the entry names the database part. That works for the
// whole object because put_Connection() and put_RemoteID() keep the parts in step.
const INTERFACE_ITEM OC_SqlDatabase::sInterfaces[] = {
    InterfaceEntry<OC_SqlDatabase, OC_Gen_Database, I_Connectable>(),
    InterfaceEntry<OC_SqlDatabase, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_SqlDatabase, OC_Gen_Database, I_Database>(),
    InterfaceEntry<OC_SqlDatabase, OC_Localizable_Imp, I_Localizable>(),
    InterfaceEntry<OC_SqlDatabase, OC_Gen_Encryptable, I_Encryptable>(),
    InterfaceEntry<OC_SqlDatabase, OC_Gen_SqlDatabase, I_SqlDatabase>(),
    kInterfaceEnd,
};

}  // namespace zel::osql
