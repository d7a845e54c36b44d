// zel::os::Library: a shared library loaded by name for the life of the object, and the
// lookup of its entry points.
#pragma once

#include "platform/core/Export.h"
#include "platform/core/Noncopyable.h"

namespace zel::os {

class OSTRANA_EXPORT Library : noncopyable {
 public:
  // Loads the library by its soname, from the loader's search path. A path, an empty name or
  // a library that cannot be loaded leaves the object empty; nothing is reported.
  explicit Library(const char* inSoname) noexcept;
  ~Library();

  bool IsLoaded() const noexcept { return mHandle != nullptr; }
  // The address of an exported symbol; null when the library is not loaded or lacks it.
  void* Symbol(const char* inName) const noexcept;

 private:
  void* mHandle;
};

}  // namespace zel::os
