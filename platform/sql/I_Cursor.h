// osql::I_Cursor (303): a cursor over the rows of an SQL select. It is a table too: the slots of
// zel::I_Table (0 to 74) come first, then the cursor's own, in slot order.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/schema/I_Table.h"
#include "platform/sets/I_Set.h"
#include "platform/strings/String.h"

namespace zel::osql {

// Adds to the table interface a place among the rows of a select: calls that move it, read or set
// it as a number, and delete the record it stands on. Deriving from I_Table lets a cursor be
// passed wherever a smart_ptr to a table is taken. Its own slots follow the table's, so their
// numbers depend on how many methods I_Table declares.
class I_Cursor : public I_Table {
 public:
  static constexpr uint32_t kInterfaceId = 303;

  virtual bool get_IsReadOnly() = 0;                                    // 75
  virtual bool Method76() = 0;                                          // 76
  virtual bool Method77() = 0;                                          // 77
  virtual bool Method78() = 0;                                          // 78
  virtual uint32_t get_Property79() = 0;                                // 79
  // Answers a String by value, which the caller owns, whereas get_Property84 answers a reference.
  virtual String get_Property80(uint32_t inValue) = 0;                  // 80
  virtual uint32_t get_Property81() = 0;                                // 81
  virtual smart_ptr<I_Table> get_Property82() = 0;                      // 82: counted, or null
  virtual void put_Property82(smart_ptr<I_Table> inTable) = 0;          // 83
  virtual const String& get_Property84() = 0;                           // 84
  virtual bool First() = 0;                                             // 85
  virtual bool Last() = 0;                                              // 86
  virtual bool Next() = 0;                                              // 87
  virtual bool Prev() = 0;                                              // 88
  virtual int32_t Method89(const String& inText) = 0;                   // 89
  virtual int32_t Method90() = 0;                                       // 90
  virtual uint32_t get_Position() = 0;                                  // 91
  // Unlike the other put_ methods here it answers a bool, as the four moves above do, so the
  // result can be tested.
  virtual bool put_Position(uint32_t inPosition) = 0;                   // 92
  virtual void put_Property93(smart_ptr<I_Table> inTable) = 0;          // 93
  virtual void put_Property94(smart_ptr<I_Cursor> inCursor) = 0;        // 94
  // Takes no record number: the cursor's current place decides what is deleted, so move to the row
  // first.
  virtual void DeleteCurrentRecord() = 0;                               // 95
  virtual void Method96(uint32_t inFirst, uint32_t inSecond) = 0;       // 96
  // Test for null before walking the set; null is a possible answer besides an empty set.
  virtual smart_ptr<I_Set> Method97() = 0;                              // 97: an array set, or null
};

}  // namespace zel::osql
