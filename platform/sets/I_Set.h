// zel::I_Set: a set of record numbers (items from 1), the common face of zel::BitSet,
// zel::ArraySet and zel::RowSet. Every set also answers I_Serializable (1901).
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"

namespace zel {

namespace err {
inline constexpr uint32_t kSetItemOutOfRange = 0xA504;  // item 0, or past a BitSet's size
}  // namespace err

class I_Set : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1701;

  virtual uint32_t get_Count() const = 0;                   // 4: items in the set
  virtual bool get_IsEmpty() const = 0;                     // 5
  virtual bool Include(uint32_t inItem) const = 0;          // 6: membership
  virtual void Append(uint32_t inItem) = 0;                 // 7: adds (no change when held)
  virtual void Remove(uint32_t inItem) = 0;                 // 8: takes out (no change when not)
  virtual void RemoveAll() = 0;                             // 9
  // The smallest item above inAfter, or 0 when there is none: NextItem(0) is the first item.
  virtual uint32_t NextItem(uint32_t inAfter) const = 0;    // 10
  virtual smart_ptr<I_Set> Clone() const = 0;               // 11: a new set, same items
};

}  // namespace zel
