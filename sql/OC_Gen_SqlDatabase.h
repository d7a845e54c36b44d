// osql::OC_Gen_SqlDatabase: the generated stub of osql::I_SqlDatabase. It sends the two
// executions itself; the SQL database proxy (OC_SqlDatabase.h) answers every other slot, most of
// them from the lists it keeps on the client.
#pragma once

#include <cstdint>

#include "platform/sql/I_SqlDatabase.h"
#include "platform/sql/I_SqlStatement.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"

namespace zel::osql {

class OC_Gen_SqlDatabase : public I_SqlDatabase, public OC_Connectable_Imp {
 public:
  using I = I_SqlDatabase;
  static constexpr uint32_t kCreateSqlStatement = 0x3F54F0CD;
  static constexpr uint32_t kRemoveSqlStatement = 0x32355C75;
  static constexpr uint32_t kGetSqlStatementCount = 0x4AB96FE7;  // answered on the client
  static constexpr uint32_t kSqlSelect = 0x6C668FAF;
  static constexpr uint32_t kSqlExecuteRows = 0x98671062;
  static constexpr uint32_t kSqlExecute = 0x2F539B1A;
  static constexpr uint32_t kSqlQuery = 0xD1DDC296;
  static constexpr uint32_t kSqlQuery4 = 0x0011A034;
  static constexpr uint32_t kSqlQueryFile = 0xA9D266EF;
  static constexpr uint32_t kGetCursorCount = 0xEC0C0033;        // answered on the client
  static constexpr uint32_t kDump = 0x8DE19BA8;
  static constexpr uint32_t kLoadDump = 0x70C19FBC;
  static constexpr uint32_t kGetAsDatabase = 0x915A6BEB;         // answered on the client
  // Every slot after I_Unknown's, in slot order; 6, 15 and 16 are the client's alone.
  static constexpr MethodSlot kMethods[] = {
      {4, kCreateSqlStatement}, {5, kRemoveSqlStatement}, {6, kAnsweredLocally},
      {7, kGetSqlStatementCount}, {8, kSqlSelect},        {9, kSqlExecuteRows},
      {10, kSqlExecute},        {11, kSqlQuery},          {12, kSqlQuery4},
      {13, kSqlQueryFile},      {14, kGetCursorCount},    {15, kAnsweredLocally},
      {16, kAnsweredLocally},   {17, kDump},              {18, kLoadDump},
      {19, kGetAsDatabase},
  };

  uint32_t SqlExecute(const String& inSql, smart_ptr<BindingRows> inRows) override {         // 9
    return Call<Overload<const String&, smart_ptr<BindingRows>>(&I::SqlExecute)>(
        this, kSqlExecuteRows, inSql, arg::Write<WriteValueArrayArray>(inRows));
  }
  uint32_t SqlExecute(const String& inSql, smart_ptr<BindingRow> inBindings) override {      // 10
    return Call<Overload<const String&, smart_ptr<BindingRow>>(&I::SqlExecute)>(
        this, kSqlExecute, inSql, arg::Write<WriteValueArray>(inBindings));
  }

 protected:
  OC_Gen_SqlDatabase() = default;
  ~OC_Gen_SqlDatabase() override = default;
};

}  // namespace zel::osql
