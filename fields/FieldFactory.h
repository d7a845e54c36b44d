// zel::MakeFieldProxy: the field object of a field type code, on its remote handle and
// connection, entered in the connection's registry and initialised.
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/fields/I_Buffered_Field.h"
#include "platform/schema/I_Table.h"
#include "platform/strings/String.h"

namespace zel {

// Builds the class of the code, takes the caller's reference, enters the field's registry
// part under a handle that is not 0 (an entry already there stays), then runs Init with the
// owner (held without a reference), the local-only flag and the enum type name.
//
// A code without a field class raises xFeatureError 0xA000 "Unsupported field type code N"
// and builds nothing. An error from Init reaches the caller; the field is then released
// (and leaves the registry) before it goes on.
smart_ptr<I_Buffered_Field> MakeFieldProxy(bool inLocalOnly, uint64_t inRemoteID,
                                           I_Table* inOwner,
                                           smart_ptr<I_Connection> inConnection,
                                           uint32_t inTypeCode,
                                           const String& inEnumTypeName);

}  // namespace zel
