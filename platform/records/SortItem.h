// zel::SortItem: one key of a sort: the field to sort by and a u32 that travels with it
// (the server's meaning).
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/fields/I_Field.h"

namespace zel {

struct SortItem {
  smart_ptr<I_Field> mField;
  uint32_t mOrder = 0;

  bool operator==(const SortItem&) const = default;
};

}  // namespace zel
