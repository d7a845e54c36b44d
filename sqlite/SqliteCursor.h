// The SQLite cursor proxies: osql::OC_Gen_SqliteCursor (the generated stub of
// osql::I_SqliteCursor), osql::OC_SqliteCursor_imp (column lists and the link to the
// statement), the client-side osql::OC_SqliteCursor_Client (all rows on the client) and the
// server-side osql::OC_SqliteCursor_Server (navigation and values asked of the server), and
// the maker that builds either from a reply.
//
// The cursor does not hold its statement: it holds the link block the statement made for it
// (OwnerLink.h). The statement clears it when it drops the cursor or goes; from then on the
// cursor is invalid: get_Statement gives null and the client-side cursor refuses navigation
// and values with osql::xSqliteError 0x68500 "unknown: SqliteCursor is invalid". Its column
// operations still answer.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/sql/I_SqliteCursor.h"
#include "platform/sql/I_SqliteStatement.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/OwnerLink.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "sqlite/SqliteReaders.h"
#include "sqlite/SqliteShapes.h"

namespace zel::osql {

class OC_SqliteStatement_imp;
using StatementLink = OwnerLink<OC_SqliteStatement_imp, I_SqliteStatement>;

class OC_Gen_SqliteCursor : public I_SqliteCursor, public OC_Connectable_Imp {
 public:
  using I = I_SqliteCursor;
  static constexpr uint32_t kGetColumnCount = 0x3b2046d8;
  static constexpr uint32_t kGetColumnString5 = 0xf6fe0939;
  static constexpr uint32_t kGetColumnString6 = 0x161d44f8;
  static constexpr uint32_t kGetColumnString7 = 0x15c4fc9c;
  static constexpr uint32_t kGetColumnString8 = 0xe360516e;
  static constexpr uint32_t kGetString9 = 0x7f2411f4;
  static constexpr uint32_t kGetRecordCount = 0xc50c62d3;
  static constexpr uint32_t kGetPosition = 0x5e1f1f6c;
  static constexpr uint32_t kPutPosition = 0x6e5d17c4;
  static constexpr uint32_t kFirst = 0x5be1c89b;
  static constexpr uint32_t kLast = 0x3a6e754c;
  static constexpr uint32_t kNext = 0x26fc4c8f;
  static constexpr uint32_t kPrev = 0x25e29f28;
  static constexpr uint32_t kGetValue = 0xa03bfa8b;
  // Every slot after I_Unknown's, in slot order; 13 is answered on the client.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetColumnCount},   {5, kGetColumnString5}, {6, kGetColumnString6},
      {7, kGetColumnString7}, {8, kGetColumnString8}, {9, kGetString9},
      {10, kGetRecordCount},  {11, kGetPosition},     {12, kPutPosition},
      {13, kAnsweredLocally}, {14, kFirst},           {15, kLast},
      {16, kNext},            {17, kPrev},            {18, kGetValue},
  };

  uint32_t get_ColumnCount() override {                                                     // 4
    return Call<&I::get_ColumnCount>(this, kGetColumnCount);
  }
  const String& get_ColumnString5(uint32_t inColumn) override {                               // 5
    return Call<&I::get_ColumnString5>(this, kGetColumnString5, inColumn);
  }
  const String& get_ColumnString6(uint32_t inColumn) override {                               // 6
    return Call<&I::get_ColumnString6>(this, kGetColumnString6, inColumn);
  }
  const String& get_ColumnString7(uint32_t inColumn) override {                               // 7
    return Call<&I::get_ColumnString7>(this, kGetColumnString7, inColumn);
  }
  const String& get_ColumnString8(uint32_t inColumn) override {                               // 8
    return Call<&I::get_ColumnString8>(this, kGetColumnString8, inColumn);
  }
  String get_String9(uint32_t inValue) override {                                            // 9
    return Call<&I::get_String9, TextByValue>(this, kGetString9, inValue);
  }
  uint32_t get_RecordCount() override {                                                     // 10
    return Call<&I::get_RecordCount>(this, kGetRecordCount);
  }
  uint32_t get_Position() override {                                                        // 11
    return Call<&I::get_Position>(this, kGetPosition);
  }
  bool put_Position(uint32_t inRow) override {                                              // 12
    return Call<&I::put_Position>(this, kPutPosition, inRow);
  }
  smart_ptr<I_SqliteStatement> get_Statement() override {                                    // 13
    return local::Null<I_SqliteStatement>();
  }
  bool First() override {                                                                   // 14
    return Call<&I::First>(this, kFirst);
  }
  bool Last() override {                                                                    // 15
    return Call<&I::Last>(this, kLast);
  }
  bool Next() override {                                                                    // 16
    return Call<&I::Next>(this, kNext);
  }
  bool Prev() override {                                                                    // 17
    return Call<&I::Prev>(this, kPrev);
  }
  smart_ptr<I_Value> get_Value(uint32_t inColumn) override {                                 // 18
    return Call<&I::get_Value, Compound<ReadPlainValue>>(this, kGetValue, inColumn);
  }

 protected:
  OC_Gen_SqliteCursor() = default;
  ~OC_Gen_SqliteCursor() override = default;
};

// What both cursors share: the column lists, answered on the client, and the statement link.
class OC_SqliteCursor_imp : public OC_Gen_SqliteCursor {
 public:
  // Under the connection lock; a column at or beyond the count gives the empty String.
  uint32_t get_ColumnCount() override;                                                       // 4
  const String& get_ColumnString5(uint32_t inColumn) override { return Column(0, inColumn); }  // 5
  const String& get_ColumnString6(uint32_t inColumn) override { return Column(2, inColumn); }  // 6
  const String& get_ColumnString7(uint32_t inColumn) override { return Column(3, inColumn); }  // 7
  const String& get_ColumnString8(uint32_t inColumn) override { return Column(1, inColumn); }  // 8
  // The statement with a reference, while the cursor is valid; null once invalidated.
  smart_ptr<I_SqliteStatement> get_Statement() override;                                     // 13

  // Not a slot of the interface: the statement drops the cursor. Clears the link.
  virtual void Invalidate() noexcept;                                                        // 19

  bool IsValid() const noexcept { return mLink && mLink->IsLinked(); }
  // Whether the link names this statement (the cursor is that statement's, valid or going).
  bool IsOf(const OC_SqliteStatement_imp* inStatement) const noexcept {
    return mLink && mLink->Names(inStatement);
  }
  // The registry entry of the concrete cursor.
  virtual ProxyRegistration& CursorRegistration() noexcept = 0;

  // The maker's steps, before the cursor is entered in the registry: the link first, then the
  // column lists from the reply.
  void put_StatementLink(smart_ptr<StatementLink> inLink) noexcept { mLink = std::move(inLink); }
  void ReadColumns(I_PacketRcv& ioReply) { ReadSqliteColumns(ioReply, mColumns); }

 protected:
  OC_SqliteCursor_imp() = default;
  ~OC_SqliteCursor_imp() override = default;

  // The statement, counted, for an operation of a valid cursor; raises "SqliteCursor is
  // invalid" otherwise.
  smart_ptr<I_SqliteStatement> RequireStatement() const;
  const SqliteColumns& Columns() const noexcept { return mColumns; }

 private:
  const String& Column(size_t inList, uint32_t inColumn);

  SqliteColumns mColumns;
  smart_ptr<StatementLink> mLink;
};

// The client-side cursor: every row came with the reply, and navigation and values are
// answered here, each under the connection lock, on a valid cursor only.
class OC_SqliteCursor_Client final : public OC_SqliteCursor_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_SqliteCursor_Client)

  uint32_t get_RecordCount() override;                                                       // 10
  uint32_t get_Position() override;                                                          // 11
  // Row 0, or one beyond the rows, answers false and leaves the position.
  bool put_Position(uint32_t inRow) override;                                                // 12
  bool First() override;                                                                     // 14
  bool Last() override;                                                                      // 15
  bool Next() override;                                                                      // 16
  // From row 1 or 0 answers false and stays.
  bool Prev() override;                                                                      // 17
  // The value held at the column of the current row (the same object, counted). A column at or
  // beyond the column count, or beyond the current row's own values, raises 0x68500 "...:
  // inColumnIndex is out of bound" (checked first); no current row raises "...: No current
  // record.". The first text is the statement's get_String6.
  smart_ptr<I_Value> get_Value(uint32_t inColumn) override;                                  // 18

  ProxyRegistration& CursorRegistration() noexcept override { return Registration(); }
  // The column lists, then the rows.
  void ReadRows(I_PacketRcv& ioReply);

 private:
  ~OC_SqliteCursor_Client() override = default;
  uint32_t RowCount() const noexcept { return mRows ? mRows->get_Count() : 0; }

  smart_ptr<SqliteRows> mRows;  // null when the reply carried none
  uint32_t mPosition = 0;       // 1-based; 0 for no current row
};

// The server-side cursor: navigation and values are remote calls, whatever its validity.
class OC_SqliteCursor_Server final : public OC_SqliteCursor_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_SqliteCursor_Server)

  ProxyRegistration& CursorRegistration() noexcept override { return Registration(); }

 private:
  ~OC_SqliteCursor_Server() override = default;
};

// Location 1 makes a client-side cursor and reads its columns and rows from the reply; any
// other location a server-side cursor, which reads its columns. The cursor is entered in the
// connection's registry unless the handle is registered already, and only once it has its link
// and all it reads: a select on another thread that finds it there finds it whole. Runs with
// the connection lock released; reads only the reply and changes only the new cursor and the
// registry.
smart_ptr<I_SqliteCursor> MakeSqliteCursorProxy(uint64_t inHandle,
                                                smart_ptr<I_Connection> inConnection,
                                                smart_ptr<StatementLink> inLink,
                                                int16_t inLocation, I_PacketRcv& ioReply);

// The cursor part of one of this library's SQLite cursors, or null.
OC_SqliteCursor_imp* SqliteCursorPartOf(I_SqliteCursor* inCursor) noexcept;

}  // namespace zel::osql
