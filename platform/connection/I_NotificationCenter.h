// zel::I_NotificationCenter (1401): the server-side object that the server makes for a session
// with notifications; the application calls its operations through the connection's center.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfClasses.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel {

class I_NotificationCenter : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1401;
  using StringList = ArrayOfClasses<String>;

  virtual smart_ptr<StringList> GetStringList4() = 0;                              // 4
  virtual smart_ptr<StringList> GetStringList5() = 0;                              // 5
  virtual smart_ptr<StringList> GetStringList6() = 0;                              // 6
  virtual void PutString7(const String& inText) = 0;                               // 7
  virtual void PutString8(const String& inText) = 0;                               // 8
  virtual void Call9() = 0;                                                        // 9
  virtual void PutStrings10(const String& inFirst, const String& inSecond,
                            int16_t inValue) = 0;                                  // 10
};

}  // namespace zel
