// osql::I_Cursor (303): a cursor over the rows of an SQL select. Its operations come with the
// SQL subsystem's cursors; the connection only hands cursors on.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel::osql {

class I_Cursor : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 303;
};

}  // namespace zel::osql
