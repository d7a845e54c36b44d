// zel::I_IndexStyle (901): a named index style of a database that its fields can refer to.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel {

class I_IndexStyle : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 901;

  virtual uint32_t get_Property4() = 0;               // 4
  virtual const String& get_Name() = 0;               // 5
  virtual bool get_Property6() = 0;                   // 6
  virtual void put_Name(const String& inName) = 0;    // 7
};

}  // namespace zel
