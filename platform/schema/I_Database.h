// zel::I_Database (401): a database on the server, as its tables and fields see it.
//
// Declared so far: the slot the field objects use (the named type that an Enum field's value
// is made with). The other slots land with the database proxy, each in its place.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/fields/I_Type.h"
#include "platform/strings/String.h"

namespace zel {

class I_Database : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 401;

  // The type of that name in the database, or null.
  virtual smart_ptr<I_Type> get_Type(const String& inName) = 0;   // 74
};

}  // namespace zel
