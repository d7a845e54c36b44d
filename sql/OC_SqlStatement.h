// The SQL statement proxies: osql::OC_Gen_SqlStatement (the generated stub of
// osql::I_SqlStatement), osql::OC_SqlStatement_imp (the bindings kept on the client, the
// execution, select and query with them, the link to the owning SQL database), the concrete
// osql::OC_SqlStatement and its maker.
//
// The bindings are rows of values; the current row is the last one, and the single bindings act
// on it. They change only under the connection lock. The statement reaches its database only
// through the link block the two share (StatementOwner.h).
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/sql/I_SqlStatement.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "sql/StatementOwner.h"

namespace zel::osql {

class OC_Gen_SqlStatement : public I_SqlStatement, public OC_Connectable_Imp {
 public:
  using I = I_SqlStatement;
  static constexpr uint32_t kGetString4 = 0x23011CB6;
  static constexpr uint32_t kClearBindings = 0x4052FA61;
  static constexpr uint32_t kAddBindingRow = 0x658A82A7;  // never sent: rows are the client's
  static constexpr uint32_t kSqlSelect = 0xACA91CFB;
  static constexpr uint32_t kSqlExecute = 0x9F6484C3;
  static constexpr uint32_t kSqlQuery = 0x8B30F025;
  static constexpr uint32_t kSqlQuery4 = 0x967BBC9E;
  // Every slot after I_Unknown's, in slot order; 5 to 19, 22 and 23 are answered on the client.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetString4},       {5, kAnsweredLocally},  {6, kAnsweredLocally},
      {7, kAnsweredLocally},  {8, kAnsweredLocally},  {9, kAnsweredLocally},
      {10, kAnsweredLocally}, {11, kAnsweredLocally}, {12, kAnsweredLocally},
      {13, kAnsweredLocally}, {14, kAnsweredLocally}, {15, kAnsweredLocally},
      {16, kAnsweredLocally}, {17, kAnsweredLocally}, {18, kAnsweredLocally},
      {19, kAnsweredLocally}, {20, kClearBindings},   {21, kAddBindingRow},
      {22, kAnsweredLocally}, {23, kAnsweredLocally}, {24, kSqlSelect},
      {25, kSqlExecute},      {26, kSqlQuery},        {27, kSqlQuery4},
  };

  const String& get_String4() override { return Call<&I::get_String4>(this, kGetString4); }  // 4

 protected:
  OC_Gen_SqlStatement() = default;
  ~OC_Gen_SqlStatement() override = default;

  // The generated slot 20: the request alone.
  void SendClearBindings() { Call<&I::ClearBindings>(this, kClearBindings); }
};

class OC_SqlStatement_imp : public OC_Gen_SqlStatement {
 public:
  // The owner, counted, or null once detached.
  smart_ptr<I_SqlDatabase> get_SqlDatabase() override;                                       // 5
  void BindNull(uint32_t inPosition) override;                                               // 6
  void BindBoolean(uint32_t inPosition, bool inValue) override;                              // 7
  void BindUInt8(uint32_t inPosition, uint8_t inValue) override;                             // 8
  void BindUInt16(uint32_t inPosition, uint16_t inValue) override;                           // 9
  void BindInt16(uint32_t inPosition, int16_t inValue) override;                             // 10
  void BindUInt32(uint32_t inPosition, uint32_t inValue) override;                           // 11
  void BindInt32(uint32_t inPosition, int32_t inValue) override;                             // 12
  void BindUInt64(uint32_t inPosition, uint64_t inValue) override;                           // 13
  void BindInt64(uint32_t inPosition, int64_t inValue) override;                             // 14
  void BindFloat(uint32_t inPosition, float inValue) override;                               // 15
  void BindDouble(uint32_t inPosition, double inValue) override;                             // 16
  void BindString(uint32_t inPosition, const String& inValue) override;                      // 17
  // Null data with a size above 0 raises xFeatureError 0xA000 before anything changes.
  void BindBinary(uint32_t inPosition, const void* inData, uint32_t inSize) override;        // 18
  // A null value raises xFeatureError 0xA000 before anything changes.
  void BindValue(uint32_t inPosition, smart_ptr<I_Value> inValue) override;                  // 19
  // Drops the rows, then sends the request.
  void ClearBindings() override;                                                             // 20
  void AddBindingRow() override;                                                             // 21
  void Bind(smart_ptr<BindingRows> inRows) override;                                         // 22
  void Bind(smart_ptr<BindingRow> inRow) override;                                           // 23
  smart_ptr<I_Cursor> SqlSelect(uint16_t inLocation, uint16_t inKind,
                                uint16_t inOption) override;                                 // 24
  uint32_t SqlExecute() override;                                                            // 25
  smart_ptr<QueryResult> SqlQuery(uint16_t inLocation, uint16_t inKind,
                                  uint16_t inOption) override;                               // 26
  smart_ptr<QueryResult> SqlQuery(uint16_t inLeading, uint16_t inLocation, uint16_t inKind,
                                  uint16_t inOption) override;                               // 27

  // The link the owning database shares; set once by the maker.
  const smart_ptr<StatementOwnerLink>& OwnerLink() const noexcept { return mOwner; }
  void LinkTo(smart_ptr<StatementOwnerLink> inLink) noexcept { mOwner = std::move(inLink); }
  // The rows as they stand (the list itself, shared), under the connection lock.
  smart_ptr<BindingRows> Bindings();

 protected:
  OC_SqlStatement_imp() = default;
  ~OC_SqlStatement_imp() override = default;

  // While still attached: the owner forgets the statement at once (so a failed request below
  // leaves no plain pointer in its list), then the server is asked to drop it from the database
  // and to release it. Errors are swallowed. A detached statement sends nothing.
  void LeaveOwner() noexcept;

 private:
  // The owner, counted in outHold; a detached statement raises "Using invalid SqlStatement".
  SqlStatementOwner* RequireOwner(smart_ptr<I_SqlDatabase>& outHold) const;
  // The one row a select or query sends: the first row, or null; several rows raise.
  smart_ptr<BindingRow> SingleRow() const;
  // The value at the position of the current row, or null when the row is shorter; makes the
  // row list and an empty row when there is none.
  smart_ptr<I_Value> BindingAt(uint32_t inPosition);
  // Sets the binding at the position through inSet; when absent, inMake's new value (marked
  // remote when inRemote) is set and then goes to the end of the current row, whatever the
  // position.
  template <class Make, class Set>
  void BindOne(uint32_t inPosition, Make&& inMake, bool inRemote, Set&& inSet);
  template <class Result, class Read>
  Result Run(uint32_t inMethod, uint16_t inLeading, bool inHasLeading, uint16_t inLocation,
             uint16_t inKind, uint16_t inOption, bool inCheckFirst, Read&& inRead);

  smart_ptr<StatementOwnerLink> mOwner;
  smart_ptr<BindingRows> mRows;  // changed only under the connection lock
};

class OC_SqlStatement final : public OC_SqlStatement_imp, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_SqlStatement)

 private:
  ~OC_SqlStatement() override;
};

// A new statement proxy on the handle, linked to the owner (null: detached from the start),
// entered in the registry unless the handle is there already; the registry is not asked first.
smart_ptr<I_SqlStatement> MakeSqlStatementProxy(uint64_t inHandle,
                                                smart_ptr<I_Connection> inConnection,
                                                SqlStatementOwner* inOwner);

// The statement part of one of this library's SQL statements, or null.
OC_SqlStatement_imp* SqlStatementPartOf(I_SqlStatement* inStatement) noexcept;

}  // namespace zel::osql
