// Library loading over the dynamic loader: dlopen, dlsym, dlclose.
#include "platform/os/Library.h"

#include <dlfcn.h>

#include <cstring>

namespace zel::os {

namespace {

// Only a plain soname: the empty name would give the program itself, and a name with a slash
// would be a path.
bool IsSoname(const char* inName) {
  return inName != nullptr && *inName != 0 && std::strchr(inName, '/') == nullptr;
}

}  // namespace

// RTLD_LOCAL keeps the library's symbols out of the global scope, so its entry points are
// reached only through Symbol.
Library::Library(const char* inSoname) noexcept
    : mHandle(IsSoname(inSoname) ? dlopen(inSoname, RTLD_NOW | RTLD_LOCAL) : nullptr) {}

Library::~Library() {
  if (mHandle) dlclose(mHandle);
}

void* Library::Symbol(const char* inName) const noexcept {
  return mHandle && inName ? dlsym(mHandle, inName) : nullptr;
}

}  // namespace zel::os
