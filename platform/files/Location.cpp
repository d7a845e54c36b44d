// zel::Location: path arithmetic on '/' and the existence test of the operating system.
#include "platform/files/Location.h"

#include "platform/os/File.h"

namespace zel {

namespace {

// The path without separators at its end, unless it is the root itself.
String Trimmed(const String& inPath) {
  String path = inPath;
  while (path.length() > 1 && path.charAt(static_cast<int32_t>(path.length()) - 1) == u'/') {
    path = path.left(static_cast<int32_t>(path.length()) - 1);
  }
  return path;
}

smart_ptr<I_Location> Made(const String& inPath) { return smart_ptr<I_Location>(new Location(inPath)); }

}  // namespace

const INTERFACE_ITEM Location::sInterfaces[] = {
    {I_Location::kInterfaceId, &InterfaceCast<Location, I_Location>},
    {0, nullptr},
};

smart_ptr<I_Location> Location::Clone() const { return Made(mPath); }

smart_ptr<I_Location> Location::get_ChildLocation(const String& inName) const {
  if (inName.isEmpty()) return nullptr;
  String path = Trimmed(mPath);
  if (!path.isEmpty() && !(path.length() == 1 && path.charAt(0) == u'/')) path.append(u'/');
  path.append(inName);
  return Made(path);
}

smart_ptr<I_Location> Location::get_ChildLocation(const char* inName) const {
  return get_ChildLocation(inName ? String(inName) : String());
}

smart_ptr<I_Location> Location::get_ChildLocation(const char16_t* inName) const {
  return get_ChildLocation(inName ? String(inName) : String());
}

smart_ptr<I_Location> Location::get_ParentDirectory() const {
  const String path = Trimmed(mPath);
  const int32_t slash = path.reverseFind(u'/');
  if (slash < 0 || path.length() == 1) return nullptr;
  return Made(path.left(slash == 0 ? 1 : slash));
}

String Location::get_FileName() const {
  const String path = Trimmed(mPath);
  const int32_t slash = path.reverseFind(u'/');
  if (slash < 0) return path;
  return path.right(static_cast<int32_t>(path.length()) - slash - 1);
}

bool Location::get_Exists() const { return !mPath.isEmpty() && os::PathExists(mPath.toUtf8()); }

}  // namespace zel
