// The makers of databases, links and key-value stores: what every operation that returns one
// calls on a registry miss (the caller looks the handle up first and reads the kind from the
// reply only on a miss). Each enters its object in the connection's registry after the first
// reference, keeping an entry already there (an object-pointer field made for a link is entered
// by its link part).
#pragma once

#include <cstdint>
#include <utility>

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "platform/schema/I_Database.h"
#include "platform/schema/I_KeyValue.h"
#include "platform/schema/I_Link.h"

namespace zel {

smart_ptr<I_Database> MakeDatabaseProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection);

// Kind 0 an object-pointer field acting as the link, 3 a link on values, any other a plain link.
smart_ptr<I_Link> MakeLinkProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                int16_t inKind);

// Called only for a handle that is not 0. Kinds 1 to 3 a plain store, 4 a table's, 5 a link's;
// kind 0 raises xKeyValueError 0x69000 and makes nothing; any other kind gives null.
smart_ptr<I_KeyValue> MakeKeyValueProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                        int32_t inKind);

// The key-value maker as a reply names it: the kind travels as an i16, widened with its sign.
inline smart_ptr<I_KeyValue> MakeKeyValueOfWireKind(uint64_t inHandle,
                                                    smart_ptr<I_Connection> inConnection,
                                                    int16_t inKind) {
  return MakeKeyValueProxy(inHandle, std::move(inConnection), inKind);
}

}  // namespace zel
