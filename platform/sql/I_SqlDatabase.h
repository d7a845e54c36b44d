// osql::I_SqlDatabase (1905): an SQL database on the server: prepared statements, selects,
// executions and queries with their bindings, dumps, and the cursors it handed out.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/files/I_Location.h"
#include "platform/records/OperationResults.h"
#include "platform/schema/I_Database.h"
#include "platform/sql/Bindings.h"
#include "platform/sql/I_Cursor.h"
#include "platform/sql/QueryResult.h"
#include "platform/strings/String.h"

namespace zel::osql {

// Describes an SQL database object that works in two ways: directly, with SQL text and bindings in
// each call, or through statement objects it creates and later removes. Statements and cursors can
// also be walked by count and index, which yields plain pointers that hold no reference.
// I_SqlStatement is declared by name here because its own header includes this one; code that
// calls a statement's methods must include that header.
class I_SqlStatement;

class I_SqlDatabase : public I_Unknown {
 public:
  // I_Server declares the same number, so 1905 alone does not tell which of the two interfaces an
  // object implements.
  static constexpr uint32_t kInterfaceId = 1905;

  virtual smart_ptr<I_SqlStatement> CreateSqlStatement(const String& inSql) = 0;        // 4
  // Takes a counted pointer by value, so the caller's own pointer still holds its reference after
  // the call and has to be released separately.
  virtual void RemoveSqlStatement(smart_ptr<I_SqlStatement> inStatement) = 0;          // 5
  // Not counted.
  virtual I_SqlStatement* get_SqlStatement(uint32_t inIndex) = 0;                      // 6
  virtual uint32_t get_SqlStatementCount() = 0;                                        // 7
  virtual smart_ptr<I_Cursor> SqlSelect(const String& inSql, uint16_t inLocation,
                                        uint16_t inKind, uint16_t inOption,
                                        smart_ptr<BindingRow> inBindings) = 0;          // 8
  virtual uint32_t SqlExecute(const String& inSql, smart_ptr<BindingRows> inRows) = 0;  // 9
  // The pointer's type picks the overload: BindingRows for slot 9, a single BindingRow for this
  // one.
  virtual uint32_t SqlExecute(const String& inSql, smart_ptr<BindingRow> inBindings) = 0;  // 10
  virtual smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLocation,
                                          uint16_t inKind, uint16_t inOption,
                                          smart_ptr<BindingRow> inBindings) = 0;        // 11
  virtual smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLeading,
                                          uint16_t inLocation, uint16_t inKind,
                                          uint16_t inOption,
                                          smart_ptr<BindingRow> inBindings) = 0;        // 12
  // Differs from slot 12 by the trailing file location alone, so dropping that argument still
  // compiles and selects the form without a file.
  virtual smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLeading,
                                          uint16_t inLocation, uint16_t inKind,
                                          uint16_t inOption, smart_ptr<BindingRow> inBindings,
                                          smart_ptr<I_Location> inFile) = 0;            // 13
  virtual uint32_t get_CursorCount() = 0;                                              // 14
  // Not counted.
  virtual I_Cursor* get_Cursor(uint32_t inIndex) = 0;                                  // 15
  // Takes a plain pointer, as get_Cursor returns it, so the call itself adds no reference. An
  // implementation must handle its failures inside, because an exception leaving a noexcept
  // function ends the program.
  virtual void RemoveCursor(I_Cursor* inCursor) noexcept = 0;                          // 16
  virtual void Dump(smart_ptr<I_Location> inFirst, smart_ptr<I_Location> inSecond,
                    uint32_t inValue, bool inFlag, const char* inText) = 0;            // 17
  // Here the number comes first and has 16 bits, whereas Dump takes a 32-bit number after its
  // locations. The three locations share one type, so the compiler will not notice if they are
  // swapped.
  virtual smart_ptr<DumpResult> LoadDump(uint16_t inValue, smart_ptr<I_Location> inFirst,
                                         smart_ptr<I_Location> inSecond,
                                         smart_ptr<I_Location> inThird,
                                         const char* inText) = 0;                      // 18
  // This interface does not derive from I_Database, so a cast cannot replace this call.
  virtual smart_ptr<I_Database> get_AsDatabase() = 0;                                  // 19
};

}  // namespace zel::osql
