// zel::SortItem: one key of a sort: the field to sort by (its proxy, which travels as its
// remote handle) and a u32 that travels with it (the server's meaning).
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"

namespace zel {

struct SortItem {
  smart_ptr<I_Unknown> mField;  // an I_Field
  uint32_t mOrder = 0;

  bool operator==(const SortItem&) const = default;
};

}  // namespace zel
