// osql::I_SqlStatement (1910): an SQL text prepared on the server by an SQL database. Its
// bindings are kept on the client, as rows of values, and travel with each execution, select
// or query; the current row is the last one.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/sql/I_Cursor.h"
#include "platform/sql/Bindings.h"
#include "platform/sql/I_SqlDatabase.h"
#include "platform/sql/QueryResult.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel::osql {

// Separates filling in parameters from running the SQL: the Bind methods collect values by
// position, and SqlSelect, SqlExecute and SqlQuery then run the statement without taking text or
// bindings again. Which run method to use depends on the result wanted: a cursor, a 32-bit number
// or a full QueryResult. Since the bindings are state shared by these calls, two users of one
// statement object would affect each other's values.
class I_SqlStatement : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1910;

  virtual const String& get_String4() = 0;                                             // 4
  virtual smart_ptr<I_SqlDatabase> get_SqlDatabase() = 0;                              // 5
  virtual void BindNull(uint32_t inPosition) = 0;                                      // 6
  virtual void BindBoolean(uint32_t inPosition, bool inValue) = 0;                     // 7
  // The typed methods convert their argument silently before the call. For example, 300 passed
  // here arrives as 44 (300 - 256), so choose the method by the value's range.
  virtual void BindUInt8(uint32_t inPosition, uint8_t inValue) = 0;                    // 8
  virtual void BindUInt16(uint32_t inPosition, uint16_t inValue) = 0;                  // 9
  virtual void BindInt16(uint32_t inPosition, int16_t inValue) = 0;                    // 10
  virtual void BindUInt32(uint32_t inPosition, uint32_t inValue) = 0;                  // 11
  virtual void BindInt32(uint32_t inPosition, int32_t inValue) = 0;                    // 12
  virtual void BindUInt64(uint32_t inPosition, uint64_t inValue) = 0;                  // 13
  virtual void BindInt64(uint32_t inPosition, int64_t inValue) = 0;                    // 14
  // A float holds 24 significant bits, so 16777217 would arrive as 16777216; BindDouble keeps it
  // exact.
  virtual void BindFloat(uint32_t inPosition, float inValue) = 0;                      // 15
  virtual void BindDouble(uint32_t inPosition, double inValue) = 0;                    // 16
  virtual void BindString(uint32_t inPosition, const String& inValue) = 0;             // 17
  virtual void BindBinary(uint32_t inPosition, const void* inData, uint32_t inSize) = 0;  // 18
  virtual void BindValue(uint32_t inPosition, smart_ptr<I_Value> inValue) = 0;         // 19
  // Bindings stay with the statement, so clear them before reusing it if old values must not
  // travel with the next run.
  virtual void ClearBindings() = 0;                                                    // 20
  // The new row becomes the last and so the current one. Finish a row before calling this, because
  // the Bind methods take a position but no row number and cannot reach back to it.
  virtual void AddBindingRow() = 0;                                                    // 21
  virtual void Bind(smart_ptr<BindingRows> inRows) = 0;                                // 22
  virtual void Bind(smart_ptr<BindingRow> inRow) = 0;                                  // 23
  virtual smart_ptr<I_Cursor> SqlSelect(uint16_t inLocation, uint16_t inKind,
                                        uint16_t inOption) = 0;                        // 24
  virtual uint32_t SqlExecute() = 0;                                                   // 25
  virtual smart_ptr<QueryResult> SqlQuery(uint16_t inLocation, uint16_t inKind,
                                          uint16_t inOption) = 0;                      // 26
  // With (1, 2, 3) slot 26 is chosen and the location is 1; with (1, 2, 3, 4) this form is chosen
  // and the location is 2.
  virtual smart_ptr<QueryResult> SqlQuery(uint16_t inLeading, uint16_t inLocation,
                                          uint16_t inKind, uint16_t inOption) = 0;     // 27
};

}  // namespace zel::osql
