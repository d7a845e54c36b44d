// InitBackpointers, exported under its undecorated name for the host that loads the library:
// it installs the library's string factory, text routines and converter and locale factories
// into the shared runtime (the routine table of platform/strings/Routines.h).
#pragma once

#include "platform/core/Export.h"

extern "C" OSTRANA_EXPORT void InitBackpointers();
