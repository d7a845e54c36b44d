// osql::OC_SqlDatabase: the SQL database proxy. It is a database proxy as well (the embedded
// database implementation, whose constructor creates the database object on the server) and
// keeps on the client the cursors it handed out and the statements it created, each list under
// its own recursive lock.
//
// Locks: the connection lock comes before the statement-list lock; the cursor-list lock is taken
// alone (cursors are appended by the readers while the connection lock is released). Both lists
// hold plain pointers: a cursor or statement takes itself out when it goes, and the database
// clears each one's link block when it drops it, never calling the object itself.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Mutex.h"
#include "platform/records/ForeignPlugin.h"
#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Database_imp.h"
#include "sql/OC_Gen_SqlDatabase.h"
#include "sql/StatementOwner.h"

namespace zel::osql {

class OC_SqlDatabase final : public OC_Gen_SqlDatabase,
                             public OC_Database_imp,
                             public ForeignPlugin_imp,
                             public SqlStatementOwner {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_SqlDatabase)

  // Creates the database object on the server (system method 6); the server's error, or a
  // reply that names no database, leaves the constructor and nothing is built.
  explicit OC_SqlDatabase(smart_ptr<I_Connection> inConnection);

  // A registry hit that another database owns, or that was detached, is returned but not
  // listed here: its own database's list is the one it leaves.
  smart_ptr<I_SqlStatement> CreateSqlStatement(const String& inSql) override;               // 4
  // A null statement, or an object that is no statement of this library, raises xFeatureError
  // 0xA000 and sends nothing.
  void RemoveSqlStatement(smart_ptr<I_SqlStatement> inStatement) override;                  // 5
  I_SqlStatement* get_SqlStatement(uint32_t inIndex) override;                              // 6
  uint32_t get_SqlStatementCount() override;                                                // 7
  smart_ptr<I_Cursor> SqlSelect(const String& inSql, uint16_t inLocation, uint16_t inKind,
                                uint16_t inOption, smart_ptr<BindingRow> inBindings) override;  // 8
  using OC_Gen_SqlDatabase::SqlExecute;                                                     // 9, 10
  smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLocation, uint16_t inKind,
                                  uint16_t inOption, smart_ptr<BindingRow> inBindings) override;  // 11
  smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLeading, uint16_t inLocation,
                                  uint16_t inKind, uint16_t inOption,
                                  smart_ptr<BindingRow> inBindings) override;               // 12
  // A null file: as slot 12. A file that does not exist raises xOSFileError 0x59503 with its
  // path before anything is sent.
  smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLeading, uint16_t inLocation,
                                  uint16_t inKind, uint16_t inOption,
                                  smart_ptr<BindingRow> inBindings,
                                  smart_ptr<I_Location> inFile) override;                   // 13
  uint32_t get_CursorCount() override;                                                      // 14
  I_Cursor* get_Cursor(uint32_t inIndex) override;                                          // 15
  void RemoveCursor(I_Cursor* inCursor) noexcept override;                                  // 16
  // A null second location: the embedded database's dump. Otherwise a null first location
  // raises xOSFileError 0x59502 "null" before anything is sent.
  void Dump(smart_ptr<I_Location> inFirst, smart_ptr<I_Location> inSecond, uint32_t inValue,
            bool inFlag, const char* inText) override;                                      // 17
  // A null second location: the embedded database's load. Otherwise a null first or third
  // location raises xOSFileError 0x59502 "null", and a first or second file that does not
  // exist 0x59503 with its path, before anything is sent.
  smart_ptr<DumpResult> LoadDump(uint16_t inValue, smart_ptr<I_Location> inFirst,
                                 smart_ptr<I_Location> inSecond, smart_ptr<I_Location> inThird,
                                 const char* inText) override;                              // 18
  smart_ptr<I_Database> get_AsDatabase() override;                                          // 19
  // The database part's dumps and loads, which these overloads would hide.
  using OC_Database_imp::Dump;
  using OC_Database_imp::LoadDump;
  virtual uint32_t Reserved20() { return 0; }                                               // 20
  virtual void AddCursor(I_Cursor* inCursor) noexcept override;                             // 21

  // The database part's close: the lists are drained first.
  void Close() override;                                                                    // 52

  // I_Connectable, through any of the four parts: all four keep one handle and connection.
  void put_Connection(smart_ptr<I_Connection> inConnection) override;
  void put_RemoteID(uint64_t inRemoteID) override;

  // What the readers and the statements ask of their database.
  I_Database* OwnerDatabasePart() noexcept override { return static_cast<OC_Gen_Database*>(this); }
  DTFormat ReadDateTimeFormat() override { return CurrentDTFormat(); }
  void WriteDateTimeFormat(const DTFormat& inFormat) override { SetDTFormat(inFormat); }
  bool AddRefOwnerIfLive() noexcept override { return AddRefIfLive(); }
  I_SqlDatabase* OwnerSqlDatabase() noexcept override { return this; }
  bool ForgetSqlStatement(const I_SqlStatement* inStatement) noexcept override;
  void RemoveSqlStatementOnServer(uint64_t inStatementHandle) override;

  OC_Connectable_Imp& StubPart() noexcept { return static_cast<OC_Gen_SqlDatabase&>(*this); }

 private:
  ~OC_SqlDatabase() override;

  struct ListedCursor {
    I_Cursor* cursor;
    smart_ptr<CursorOwnerLink> link;  // null for a cursor of no class of this library
  };
  struct ListedStatement {
    I_SqlStatement* statement;
    smart_ptr<StatementOwnerLink> link;
  };
  // Every cursor and every statement is let go: each one's link block is cleared, and the
  // object itself is not called (it may be going on another thread, held up in its way out of
  // the list). Neither list lock is held while the other is taken.
  void DrainLists() noexcept;
  SqlReadContext Context(uint16_t inLocation, uint16_t inKind) {
    return SqlReadContext{StubPart().Connection(), this, inLocation, inKind};
  }
  template <class Result, class Read>
  Result Request(uint32_t inMethod, const String& inSql, const uint16_t* inOptions,
                 size_t inCount, const smart_ptr<BindingRow>& inBindings,
                 const smart_ptr<I_Location>& inFile, Read&& inRead);

  Thread_Mutex_Win mCursorLock;
  std::vector<ListedCursor> mCursors;  // not counted
  Thread_Mutex_Win mStatementLock;
  std::vector<ListedStatement> mStatements;  // not counted
};

}  // namespace zel::osql
