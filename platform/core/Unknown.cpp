// The shared interface-table search.
#include "platform/core/Unknown.h"

namespace zel {

// Walks a class's table in order, so the first entry with the id and a cast answers; the result
// carries no added reference.
void* InterfaceTableQueryInterface(void* inObject, const INTERFACE_ITEM* inTable,
                                   uint32_t inId) noexcept {
  if (inObject == nullptr || inTable == nullptr) return nullptr;
  // Only an entry with both id 0 and a null cast ends the walk.
  for (const INTERFACE_ITEM* item = inTable; item->mId != 0 || item->mCast != nullptr; ++item) {
    if (item->mId == inId && item->mCast != nullptr) return item->mCast(inObject);
  }
  return nullptr;
}

}  // namespace zel
