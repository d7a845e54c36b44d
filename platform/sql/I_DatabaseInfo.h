// osql::I_DatabaseInfo (403): one database the server serves, as the server administration
// sees it. The database is named inside each request by its name.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/sql/I_ClientInfo.h"
#include "platform/strings/String.h"

namespace zel::osql {

class I_DatabaseInfo : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 403;

  // The database's name as the server gave it; answered without a request.
  virtual const String& get_Name() = 0;                                             // 4
  virtual const String& get_String5() = 0;                                          // 5
  virtual int16_t get_Short6() = 0;                                                 // 6
  virtual int32_t get_Long7() = 0;                                                  // 7
  // One client of this database by its number; null when the server names none.
  virtual smart_ptr<I_ClientInfo> GetClientInfo(uint16_t inNumber) = 0;             // 8
  virtual void Method9() = 0;                                                       // 9
};

}  // namespace zel::osql
