// MakeTypeProxy: what every operation that returns a type calls on a registry miss.
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "platform/fields/I_Type.h"

namespace zel {

// A new type proxy on the handle (never 0), entered in the connection's registry after its
// first reference: kind 11 an enumerated type, whose value names are loaded at once (that
// load's error leaves the maker, and the new proxy is released first); any other kind a plain
// type.
smart_ptr<I_Type> MakeTypeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                int32_t inKind);

}  // namespace zel
