// The factory of the SQLite databases a server keeps for its clients. The database lives on
// the server; the application links no SQLite library.
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "platform/sql/I_SqliteBLOB.h"
#include "platform/sql/I_SqliteCursor.h"
#include "platform/sql/I_SqliteDatabase.h"
#include "platform/sql/I_SqliteStatement.h"

namespace zel::oclient {

// Asks the server for the SQLite database object of the file at the disk location (its path
// travels) with two creation numbers that the server interprets, and returns its proxy. A
// connection that does not answer a ping is opened first. A null connection raises
// xFeatureError 0xA503, then a null location xDBError 0x51501, before anything is sent. The
// server's error is raised as xConnectionError, and a reply that names no database (handle 0)
// raises 0x82515; no proxy is made then.
OSTRANA_EXPORT smart_ptr<osql::I_SqliteDatabase> CreateSqliteDatabase(
    smart_ptr<I_Connection> inConnection, smart_ptr<I_Location> inLocation, int32_t inFirst,
    int32_t inSecond);

}  // namespace zel::oclient
