// The library's exported entry points: start and stop, the connection factory and the server
// probe. An application calls OstranaInitC before anything else and OstranaShutDownC at the end.
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/strings/String.h"

namespace zel::oclient {

// Starts the library, or counts one more start. The budget (bytes, 0 for none) sizes the
// process-wide packet cache; only the first start's budget is used. Returns the new start
// count, or 0 when the socket layer failed to start (the last error then says why).
OSTRANA_EXPORT uint32_t OstranaInitC(uint32_t inCacheBudget);

// Ends one start; the last one takes everything down. A stop without a start does nothing.
OSTRANA_EXPORT void OstranaShutDownC();

// A new connection, not yet open (call Open). A host containing "._tcp." is a DNS-SD service
// name, resolved first to an address and port. A null encoding announces the system's default
// code page ("windows-1252" and the like).
OSTRANA_EXPORT smart_ptr<I_Connection> CreateConnection(const String& inHost, const String& inUser,
                                                        const String& inPassword,
                                                        const char* inEncoding, uint16_t inPort,
                                                        uint16_t inTimeoutSeconds);

// Whether a server answers on the host and port: connects (3 seconds at most), reads the
// greeting (3 seconds at most) and says goodbye. Every failure gives false.
OSTRANA_EXPORT bool IsServerRunning(const String& inHost, uint16_t inPort, bool inUseSSL);

}  // namespace zel::oclient
