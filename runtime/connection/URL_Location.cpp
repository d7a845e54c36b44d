// The remote database location: its interface table, its copy and its setters.
#include "ostrana/URL_Location.h"

namespace zel {

const INTERFACE_ITEM URL_Location::sInterfaces[] = {
    {I_Location::kInterfaceId, &InterfaceCast<URL_Location, I_Location>},
    {0, nullptr},
};

URL_Location::URL_Location(const String& inHostAddress, const String& inDbName, uint16_t inPort)
    : mHostAddress(inHostAddress.isEmpty() ? String("localhost") : inHostAddress),
      mDbName(inDbName),
      mPort(inPort) {}

URL_Location::~URL_Location() = default;

smart_ptr<I_Location> URL_Location::Clone() const {
  return smart_ptr<I_Location>(new URL_Location(mHostAddress, mDbName, mPort));
}

void URL_Location::put_Path(const String& inPath) { put_Path(inPath.c_str()); }

void URL_Location::put_Path(const char16_t*) {}

// The constructor never leaves the host address empty, so this is false for every object.
bool URL_Location::get_IsUndefined() const {
  return mHostAddress.isEmpty() && mDbName.isEmpty() && mPort == 0;
}

smart_ptr<I_Location> URL_Location::get_ChildLocation(const String&) const { return nullptr; }
smart_ptr<I_Location> URL_Location::get_ChildLocation(const char*) const { return nullptr; }
smart_ptr<I_Location> URL_Location::get_ChildLocation(const char16_t*) const { return nullptr; }
smart_ptr<I_Location> URL_Location::get_ParentDirectory() const { return nullptr; }

void URL_Location::put_DbName(const char* inDbName) {
  mDbName = inDbName ? String(inDbName) : String();
}

void URL_Location::put_DbName(const char16_t* inDbName) {
  mDbName = inDbName ? String(inDbName) : String();
}

}  // namespace zel
