// zel::I_Link (1001) and zel::I_Link2 (1002): a relation between two tables of a database,
// kept by the server. I_Link's slots 4 to 13 are its storage (I_Storage).
//
// Declared so far: what the field objects use (the ids and the storage base). The link
// operations, I_Link slots 14 to 64 and I_Link2 slots 4 to 27, land with the link proxies.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"
#include "platform/schema/I_Storage.h"

namespace zel {

class I_Link : public I_Storage {
 public:
  static constexpr uint32_t kInterfaceId = 1001;
};

class I_Link2 : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1002;
};

}  // namespace zel
