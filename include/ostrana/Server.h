// The factory of the server administration proxy: the server itself, its users, connected
// clients and served databases, for an administrator's application.
#pragma once

#include "platform/connection/I_Connection.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/sql/I_ClientInfo.h"
#include "platform/sql/I_DatabaseInfo.h"
#include "platform/sql/I_Server.h"

namespace zel::oclient {

// The proxy of the server the connection talks to. A connection that does not answer a ping is
// opened first; the proxy takes the connection id as its handle, and nothing more is sent. A
// null connection raises xFeatureError 0xA503. The proxy keeps that id: after the connection
// is closed and opened again, make a new one.
OSTRANA_EXPORT smart_ptr<osql::I_Server> CreateServer(smart_ptr<I_Connection> inConnection);

}  // namespace zel::oclient
