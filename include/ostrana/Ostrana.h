// Everything an application may include, in one header: the version, the entry points and the
// connection factory, the interfaces, the exceptions and their codes, the factories, database
// locations on a server, DNS-SD discovery, the socket streams and the SQLite databases.
#pragma once

#include "ostrana/Client.h"
#include "ostrana/Discovery.h"
#include "ostrana/Errors.h"
#include "ostrana/Factories.h"
#include "ostrana/Interfaces.h"
#include "ostrana/SocketStreams.h"
#include "ostrana/Server.h"
#include "ostrana/SqlDatabase.h"
#include "ostrana/SqliteDatabase.h"
#include "ostrana/URL_Location.h"
#include "ostrana/Version.h"
