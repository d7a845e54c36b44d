// Listing a table in the table cache of another table's database, for the code outside the
// database that hands tables out (an object-pointer field's target).
#pragma once

#include "platform/core/SmartPtr.h"
#include "platform/schema/I_Table.h"

namespace zel {

// Asks the owner for its database and, when that is a database proxy of this library, lists
// the table in its table cache once. A null owner or table does nothing.
void CacheInDatabaseOf(I_Table* inOwner, smart_ptr<I_Table> inTable);

}  // namespace zel
