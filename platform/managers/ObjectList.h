// zel::ObjectList: the counted objects a manager of the shared runtime knows, under its own lock.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/core/Export.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/Unknown.h"

namespace zel {

class OSTRANA_EXPORT ObjectList : noncopyable {
 public:
  ~ObjectList();

  // Holds a reference to the object from now on; an object already known, or null, is ignored.
  void Register(I_Unknown* inObject);
  // Lets go of the object's reference; false when the object was not known.
  bool Unregister(I_Unknown* inObject);
  // Lets go of every object (an object whose last reference this was is destroyed). Objects
  // registered by those destructors are let go of as well. inFirst, when given, is called on
  // each object while its reference is still held, just before it is let go of.
  void ReleaseAll(void (*inFirst)(I_Unknown*) noexcept = nullptr) noexcept;

  size_t get_Count() const;
  bool Contains(const I_Unknown* inObject) const;

 private:
  mutable std::mutex mLock;
  std::vector<I_Unknown*> mObjects;  // each holds one reference
};

}  // namespace zel
