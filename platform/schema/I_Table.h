// zel::I_Table (2001): a table (or a cursor, which is a table too) of a database.
//
// Declared so far: slots 4 to 7, which the field objects use (a field's owner answers its
// database). Slots 8 on land with the table proxy, each in its place.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/schema/I_Database.h"
#include "platform/strings/String.h"

namespace zel {

class I_Table : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2001;

  virtual int32_t get_Property4() = 0;                     // 4
  virtual const String& get_Name() = 0;                    // 5
  virtual void put_Name(const String& inName) = 0;         // 6
  virtual smart_ptr<I_Database> get_Database() = 0;        // 7: counted, or null
};

}  // namespace zel
