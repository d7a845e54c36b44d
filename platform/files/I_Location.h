// zel::I_Location (1003): a place named by a path: a file or folder on disk (zel::Location)
// or a database on a server (zel::URL_Location). Locations that have no path below or above
// them answer the folder operations with null.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel {

class I_Location : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1003;

  virtual smart_ptr<I_Location> Clone() const = 0;                                  // 4
  virtual const String& get_Path() const = 0;                                       // 5
  virtual void put_Path(const String& inPath) = 0;                                  // 6
  virtual void put_Path(const char16_t* inPath) = 0;                                // 7
  virtual bool get_IsUndefined() const = 0;                                         // 8
  virtual smart_ptr<I_Location> get_ChildLocation(const String& inName) const = 0;  // 9
  virtual smart_ptr<I_Location> get_ChildLocation(const char* inName) const = 0;    // 10
  virtual smart_ptr<I_Location> get_ChildLocation(const char16_t* inName) const = 0;  // 11
  virtual smart_ptr<I_Location> get_ParentDirectory() const = 0;                    // 12
  virtual bool get_IsEmpty() const = 0;                                             // 13
  // The last part of the path (a file's name).
  virtual String get_FileName() const = 0;                                          // 14
  virtual bool get_Exists() const = 0;                                              // 15
};

}  // namespace zel
