// MakeCursorProxy: the cursor of a select reply, client-side or server-side by the location.
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/schema/I_Database.h"
#include "platform/sql/I_Cursor.h"

namespace zel::osql {

// Location 1: a client-side cursor (remote handle 0, never registered) that reads its fields and
// rows from the rest of inReply, which must be given; it reads only the reply and takes no lock,
// so the select's caller may run it with the connection lock released. Any other location: a
// server-side cursor under the server's handle, entered in the registry, which loads its field
// list (a remote call) and moves its record buffer to the first record. inOwner is the owning
// SQL database's database part, or null; it is not counted. When the load raises, the new
// cursor is released (a server-side one releases its server object) and the error goes on.
smart_ptr<I_Cursor> MakeCursorProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                    I_Database* inOwner, int32_t inLocation, uint32_t inKind,
                                    I_PacketRcv* inReply);

}  // namespace zel::osql
