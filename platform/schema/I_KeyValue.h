// zel::I_KeyValue (1101): a key-value store of a database, a table or a link, kept by the
// server. Its slots 4 to 13 are its storage (I_Storage).
//
// Declared so far: the id and the storage base, which the tables and databases that hand out
// key-value stores name. The store's own operations land with the key-value proxies.
#pragma once

#include <cstdint>

#include "platform/schema/I_Storage.h"

namespace zel {

class I_KeyValue : public I_Storage {
 public:
  static constexpr uint32_t kInterfaceId = 1101;
};

}  // namespace zel
