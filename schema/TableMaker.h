// MakeTableProxy: what every operation that returns a table calls on a registry miss.
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "platform/schema/I_Table.h"

namespace zel {

// A new table proxy on the handle, entered in the connection's registry (an entry already
// there stays), with its field list and record buffer loaded. The load's error leaves the
// maker, and the new proxy is released first.
smart_ptr<I_Table> MakeTableProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection);

}  // namespace zel
