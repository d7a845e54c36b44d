// zel::Location: a file or folder on the client's disk, named by its path ('/' separates
// the parts).
#pragma once

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/files/I_Location.h"

namespace zel {

class OSTRANA_EXPORT Location final : public I_Location {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit Location(const String& inPath = String()) : mPath(inPath) {}

  smart_ptr<I_Location> Clone() const override;
  const String& get_Path() const override { return mPath; }
  void put_Path(const String& inPath) override { mPath = inPath; }
  void put_Path(const char16_t* inPath) override { mPath = inPath ? String(inPath) : String(); }
  // A location with no path names nothing.
  bool get_IsUndefined() const override { return mPath.isEmpty(); }
  // The path with "/" and the name appended; null for an empty name.
  smart_ptr<I_Location> get_ChildLocation(const String& inName) const override;
  smart_ptr<I_Location> get_ChildLocation(const char* inName) const override;
  smart_ptr<I_Location> get_ChildLocation(const char16_t* inName) const override;
  // The path up to its last "/" (the root for "/name"); null when the path has no "/".
  smart_ptr<I_Location> get_ParentDirectory() const override;
  bool get_IsEmpty() const override { return mPath.isEmpty(); }
  String get_FileName() const override;
  bool get_Exists() const override;

  ZEL_COUNTED_OBJECT(Location)

 private:
  ~Location() override = default;

  String mPath;
};

}  // namespace zel
