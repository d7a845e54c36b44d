// osql::I_SqliteStatement (1908): a statement the server prepared in one of its SQLite
// databases. Parameters are bound on the server; Select and Execute hand out the statement's
// current cursor. The cursor location travels as a signed 16-bit number: 1 asks for a
// client-side cursor, any other value for a server-side one.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/sql/ExecutionResult.h"
#include "platform/sql/SqliteQueryResult.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel::osql {

// Runs one prepared SQLite statement: values are bound by index, then Select returns a cursor, or
// Execute returns a cursor together with the last row id and the change count. Unlike
// I_SqlStatement, which gathers its rows on the client, the bound values here are state on the
// server. A cursor leads back to its statement through get_Statement, and a statement to its
// database through get_Database.
class I_SqliteDatabase;
// The cursor's full interface already arrives through SqliteQueryResult.h, whereas calling methods
// on the database needs I_SqliteDatabase.h as well.
class I_SqliteCursor;

class I_SqliteStatement : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1908;
  using Values = ArrayOfSmartPtrs<I_Value>;
  using ValueRows = ArrayOfSmartPtrs<Values>;

  virtual int32_t get_Long4(int32_t inValue) = 0;                                      // 4
  virtual const String& get_String5() = 0;                                             // 5
  virtual const String& get_String6() = 0;                                             // 6
  virtual smart_ptr<I_SqliteDatabase> get_Database() = 0;                              // 7
  virtual const String& get_String8() = 0;                                             // 8
  virtual void Method9() = 0;                                                          // 9
  virtual bool Method10() = 0;                                                         // 10
  virtual void Method11() = 0;                                                         // 11
  virtual ExecutionResult Method12() = 0;                                              // 12
  virtual void Method13() = 0;                                                         // 13
  virtual void BindNull(uint32_t inIndex) = 0;                                         // 14
  // Takes 32 bits; 3000000000 passed here would turn into -1294967296, so larger values and 64-bit
  // row ids belong in BindLLong.
  virtual void BindLong(uint32_t inIndex, int32_t inValue) = 0;                        // 15
  virtual void BindLLong(uint32_t inIndex, int64_t inValue) = 0;                       // 16
  virtual void BindDouble(uint32_t inIndex, double inValue) = 0;                       // 17
  virtual void BindString(uint32_t inIndex, const String& inValue) = 0;                // 18
  virtual void BindBlob(uint32_t inIndex, const void* inData, uint32_t inSize) = 0;    // 19
  virtual void Method20(smart_ptr<Values> inValues) = 0;                               // 20
  // Takes an array of counted pointers to arrays, one inner array for each row, where Method20
  // takes a single such array.
  virtual void Method21(smart_ptr<ValueRows> inRows) = 0;                              // 21
  virtual int64_t get_LLong22() = 0;                                                   // 22
  virtual smart_ptr<I_SqliteCursor> Select(int16_t inLocation) = 0;                    // 23
  // Returned by value, so the caller owns this text, while get_String5, get_String6 and
  // get_String8 return references.
  virtual String get_String24() = 0;                                                   // 24
  // Test the result's cursor for null before using it. A row id or change count of 0 may also mean
  // that the execution did not report one.
  virtual smart_ptr<SqliteQueryResult> Execute(int16_t inLocation) = 0;                // 25
  // Select and Execute hand out the current cursor, so two pointers may refer to the same one; be
  // done with both before closing it.
  virtual void CloseCursor(smart_ptr<I_SqliteCursor> inCursor) = 0;                    // 26
};

}  // namespace zel::osql
