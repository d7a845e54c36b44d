// osql::I_SqliteCursor (1909): the rows a SQLite statement produced. Positions count from 1;
// 0 is no current row, and there is no position after the last row. Each column has four
// texts (the server's description of it), slots 5 to 8.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel::osql {

class I_SqliteStatement;

class I_SqliteCursor : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1909;

  virtual uint32_t get_ColumnCount() = 0;                                              // 4
  virtual const String& get_ColumnString5(uint32_t inColumn) = 0;                      // 5
  virtual const String& get_ColumnString6(uint32_t inColumn) = 0;                      // 6
  virtual const String& get_ColumnString7(uint32_t inColumn) = 0;                      // 7
  virtual const String& get_ColumnString8(uint32_t inColumn) = 0;                      // 8
  virtual String get_String9(uint32_t inValue) = 0;                                    // 9
  virtual uint32_t get_RecordCount() = 0;                                              // 10
  virtual uint32_t get_Position() = 0;                                                 // 11
  virtual bool put_Position(uint32_t inRow) = 0;                                       // 12
  virtual smart_ptr<I_SqliteStatement> get_Statement() = 0;                            // 13
  virtual bool First() = 0;                                                            // 14
  virtual bool Last() = 0;                                                             // 15
  virtual bool Next() = 0;                                                             // 16
  virtual bool Prev() = 0;                                                             // 17
  virtual smart_ptr<I_Value> get_Value(uint32_t inColumn) = 0;                         // 18
};

}  // namespace zel::osql
