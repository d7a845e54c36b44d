// The SQLite database: the stub's file download, the lists of statements and BLOB handles, and
// the release of the server's object.
#include "sqlite/SqliteDatabase.h"

#include <utility>

#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"
#include "runtime/remote/ProxyMakers.h"
#include "sqlite/SqliteBLOB.h"
#include "sqlite/SqliteStatement.h"

namespace zel::osql {

// Checks the reply before reading from it, so a call that fails there writes nothing to the
// location. With a null location the exchange still runs and the contents in the reply stay
// unread.
void OC_Gen_SqliteDatabase::Method22(smart_ptr<I_Location> inLocation) {
  RemoteExchange exchange(*this, kMethod22);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  if (inLocation) ReadFileContents(&exchange.Reply().mPacket, inLocation);
}

// Both lists exist from construction on, which is why the methods below use them without a null
// check.
OC_SqliteDatabase_imp::OC_SqliteDatabase_imp()
    : mStatements(new Statements(10)), mBLOBs(new BLOBs(10)) {}

// One hold covers the remote call and the draining, so no statement or BLOB handle can join the
// lists between the two. If the call throws, DrainLists is not reached.
void OC_SqliteDatabase_imp::Close() {
  HoldConnectionLock hold(Connection().get());
  OC_Gen_SqliteDatabase::Close();
  DrainLists();
}

void OC_SqliteDatabase_imp::Method22(smart_ptr<I_Location> inLocation) {
  // The request names the location by its path rather than carrying it: written by hand.
  RemoteExchange exchange(*this, kMethod22);
  // The flag tells the server whether a path follows: a null location sends false alone, any other
  // sends true and then its path.
  arg::PutArg(exchange.Request(), static_cast<bool>(inLocation));
  if (inLocation) arg::PutArg(exchange.Request(), inLocation->get_Path());
  exchange.Send();
  exchange.Receive();
  exchange.Check();
}

smart_ptr<I_SqliteStatement> OC_SqliteDatabase_imp::CreateStatement(const String& inSql) {
  HoldConnectionLock hold(Connection().get());
  smart_ptr<I_SqliteStatement> statement =
      Call<&I::CreateStatement, NewObject<MakeSqliteStatementProxy>>(this, kCreateStatement, inSql);
  // A null statement stays out of the list, so entries can be used without a test.
  if (statement) mStatements->Append(statement);
  return statement;
}

void OC_SqliteDatabase_imp::CloseStatement(smart_ptr<I_SqliteStatement> inStatement) {
  HoldConnectionLock hold(Connection().get());
  // The call comes first: if it throws, the statement stays listed and its cursor stays open. The
  // by-value argument keeps the statement alive after the list drops its reference.
  Call<&I::CloseStatement>(this, kCloseStatement, arg::Proxy(inStatement, "inStatement"));
  ForgetStatement(inStatement.get());
}

// The lock is held from the request to the append, so two threads asking for the same statement
// cannot both miss the registry and list two proxies for one handle.
smart_ptr<I_SqliteStatement> OC_SqliteDatabase_imp::GetStatement(uint32_t inIndex) {
  HoldConnectionLock hold(Connection().get());
  // A statement found is not listed again, one made is: the handle is resolved here.
  RemoteExchange exchange(*this, kGetStatement);
  arg::PutArg(exchange.Request(), inIndex);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  const uint64_t handle = exchange.Reply().mPacket.ReadId();
  // Handle 0 means no statement: nothing is looked up, made or listed.
  if (handle == 0) return nullptr;
  if (smart_ptr<I_Connectable> found = FindLiveProxy(*this, handle)) {
    smart_ptr<I_SqliteStatement> live(
        static_cast<I_SqliteStatement*>(found->QueryInterface(I_SqliteStatement::kInterfaceId)));
    found->Refresh();  // as every registry hit does
    return live;
  }
  smart_ptr<I_SqliteStatement> statement = MakeSqliteStatementProxy(handle, Connection());
  mStatements->Append(statement);
  return statement;
}

smart_ptr<I_SqliteBLOB> OC_SqliteDatabase_imp::OpenBLOB(const String& inFirst,
                                                        const String& inSecond, int64_t inNumber,
                                                        bool inFlag) {
  HoldConnectionLock hold(Connection().get());
  smart_ptr<I_SqliteBLOB> blob = Call<&I::OpenBLOB, NewObject<MakeSqliteBLOBProxy>>(
      this, kOpenBLOB, inFirst, inSecond, inNumber, inFlag);
  if (blob) mBLOBs->Append(blob);
  return blob;
}

void OC_SqliteDatabase_imp::CloseBLOB(smart_ptr<I_SqliteBLOB> inBLOB) {
  HoldConnectionLock hold(Connection().get());
  Call<&I::CloseBLOB>(this, kCloseBLOB, arg::Proxy(inBLOB, "inBLOB"));
  // Reached only once the remote call has succeeded; after a failure the handle stays listed.
  mBLOBs->Remove(inBLOB.get());
}

uint32_t OC_SqliteDatabase_imp::get_StatementCount() {
  HoldConnectionLock hold(Connection().get());
  return mStatements->get_Count();
}

uint32_t OC_SqliteDatabase_imp::get_BLOBCount() {
  HoldConnectionLock hold(Connection().get());
  return mBLOBs->get_Count();
}

// The cursor is closed before the removal because the list may hold the last reference, and
// inStatement may be gone once Remove returns.
void OC_SqliteDatabase_imp::ForgetStatement(I_SqliteStatement* inStatement) noexcept {
  if (OC_SqliteStatement_imp* part = SqliteStatementPartOf(inStatement)) part->CloseCurrentCursor();
  mStatements->Remove(inStatement);
}

// Takes the first entry each time, since ForgetStatement shrinks the list: three statements go 3,
// 2, 1, 0. BLOB handles have no cursor to close, so they are cleared in one step.
void OC_SqliteDatabase_imp::DrainLists() noexcept {
  while (!mStatements->get_IsEmpty()) ForgetStatement((*mStatements)[0].get());
  mBLOBs->Clear();
}

const INTERFACE_ITEM OC_SqliteDatabase::sInterfaces[] = {
    InterfaceEntry<OC_SqliteDatabase, OC_SqliteDatabase_imp, I_Connectable>(),
    InterfaceEntry<OC_SqliteDatabase, OC_SqliteDatabase_imp, I_SqliteDatabase>(),
    InterfaceEntry<OC_SqliteDatabase, ForeignPlugin_imp, I_ForeignPlugin>(),
    kInterfaceEnd,
};

OC_SqliteDatabase::~OC_SqliteDatabase() {
  const smart_ptr<I_Connection>& connection = Connection();
  // After a Close and Open of the connection the handle may name another session's object.
  if (connection && get_RemoteID() != 0 && IsOfCurrentSession()) {
    try {
      if (connection->get_IsAlive()) {
        // Covers both the send and the receive, so another thread's exchange cannot slip in
        // between them on the shared streams.
        HoldConnectionLock hold(Connection().get());
        PacketSnd release(OutputStream(), get_RemoteID(), kReleaseObject, connection);
        release.Send();
        PacketRcv reply(InputStream(), connection);
        // The reply is taken off the stream so that the next exchange does not read it as its own;
        // its result is not examined.
        reply.Receive();
      }
    } catch (...) {
      // The server releases the database with the session anyway.
    }
  }
  // Outside the condition above, so the lists are drained even when no release was sent, and while
  // the list members still exist.
  HoldConnectionLock hold(Connection().get());
  DrainLists();
}

smart_ptr<I_SqliteDatabase> MakeSqliteDatabaseProxy(uint64_t inHandle,
                                                    smart_ptr<I_Connection> inConnection) {
  return MakeProxy<OC_SqliteDatabase, I_SqliteDatabase>(inHandle, std::move(inConnection));
}

}  // namespace zel::osql
