// The factory of the SQL databases of a session: each one a database object made on the server
// for this client, through which SQL runs.
#pragma once

#include "platform/connection/I_Connection.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/sql/I_SqlDatabase.h"
#include "platform/sql/I_SqlStatement.h"

namespace zel::oclient {

// Creates a database object on the session (system method 6) and returns its SQL database
// proxy. A connection that does not answer a ping is opened first. A null connection raises
// xFeatureError 0xA503 before anything is sent; the server's error is raised as
// xConnectionError, and a reply that names no database (handle 0) raises 0x82515; no proxy is
// made then.
OSTRANA_EXPORT smart_ptr<osql::I_SqlDatabase> CreateSqlDatabase(smart_ptr<I_Connection> inConnection);

}  // namespace zel::oclient
