// osql::I_SqlConnection (1906): SQL on a connection without an SQL database object in hand:
// selects, executions and queries with one binding row, and the connection's current SQL
// database on the server.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/sql/Bindings.h"
#include "platform/sql/I_Cursor.h"
#include "platform/sql/I_SqlDatabase.h"
#include "platform/sql/QueryResult.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel::osql {

// Gives SQL access through pure virtual methods that take the SQL text and one binding row with
// each call, so no statement object is involved. Rows come back as a counted cursor or inside a
// counted QueryResult, while put_Object and get_Object exchange the current database object. The
// number after each method is its slot and follows declaration order, so a method inserted between
// two others would shift the later ones for callers already built.
class I_SqlConnection : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1906;

  virtual smart_ptr<I_Cursor> SqlSelect(const String& inSql, uint16_t inLocation,
                                        uint16_t inKind, uint16_t inOption,
                                        smart_ptr<BindingRow> inBindings) = 0;          // 4
  virtual uint32_t SqlExecute(const String& inSql, smart_ptr<BindingRow> inBindings) = 0;  // 5
  virtual smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLocation,
                                          uint16_t inKind, uint16_t inOption,
                                          smart_ptr<BindingRow> inBindings) = 0;        // 6
  // The extra number comes before the location, and the compiler tells the two forms apart by
  // argument count alone. With (sql, 1, 2, 3, row) the location is 1; with (sql, 1, 2, 3, 4, row)
  // it is 2.
  virtual smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLeading,
                                          uint16_t inLocation, uint16_t inKind,
                                          uint16_t inOption,
                                          smart_ptr<BindingRow> inBindings) = 0;        // 7
  // To execute with several binding rows, go through the object from get_Object, since SqlExecute
  // here accepts a single row.
  virtual void put_Object(smart_ptr<I_SqlDatabase> inDatabase) = 0;                     // 8
  virtual smart_ptr<I_SqlDatabase> get_Object() = 0;                                    // 9
  virtual const String& get_String10() = 0;                                             // 10
  virtual int16_t get_Short11() = 0;                                                    // 11
  virtual const String& get_String12(uint16_t inIndex) = 0;                             // 12
  virtual uint32_t get_Long13(uint32_t inValue) = 0;                                    // 13
  virtual uint32_t get_Long14(uint32_t inValue) = 0;                                    // 14
};

}  // namespace zel::osql
