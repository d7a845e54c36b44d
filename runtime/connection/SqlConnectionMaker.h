// The maker of the SQL connection proxy to which a connection hands its osql::I_SqlConnection
// slots. The SQL layer sits above the connection, so it registers its maker here when the
// library loads; a connection without one refuses those slots with zel::xFeatureError 0xA000.
#pragma once

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "platform/sql/I_SqlConnection.h"

namespace zel {

// A new proxy over the connection (the reference passed in is released), returned with the one
// reference that the caller owns. The proxy counts no reference to the connection, which owns it.
using SqlConnectionMaker = osql::I_SqlConnection* (*)(smart_ptr<I_Connection> inConnection);

void RegisterSqlConnectionMaker(SqlConnectionMaker inMaker) noexcept;
SqlConnectionMaker RegisteredSqlConnectionMaker() noexcept;

}  // namespace zel
