// osql::I_SqlDatabase (1905): an SQL database on the server. Its operations come with the SQL
// subsystem's database proxy; the connection only hands databases on.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel::osql {

class I_SqlDatabase : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1905;
};

}  // namespace zel::osql
