// osql::I_ClientInfo (304): one client connected to the server, as the server administration
// sees it. The client is named inside each request by its client id.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel::osql {

class I_ClientInfo : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 304;

  virtual const String& get_String4() = 0;                                          // 4
  virtual const String& get_String5() = 0;                                          // 5
  virtual const String& get_String6() = 0;                                          // 6
  virtual int16_t get_Short7() = 0;                                                 // 7
  // The id the server gave this client; answered without a request.
  virtual uint64_t get_ClientID() = 0;                                              // 8
  virtual int32_t get_Long9() = 0;                                                  // 9
  virtual void Method10() = 0;                                                      // 10
  virtual int64_t get_LLong11() = 0;                                                // 11
  virtual int64_t get_LLong12() = 0;                                                // 12
};

}  // namespace zel::osql
