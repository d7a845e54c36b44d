// What the TLS endpoints need of OpenSSL beyond single calls: the library's initialisation
// and a client context that verifies its server, and the socket BIO the TLS connection reads
// and writes through.
#pragma once

#include <openssl/types.h>

#include "platform/os/Socket.h"

namespace zel {

// Initialises the TLS library (once per process; repeated calls cost nothing) and makes a
// client context: TLS 1.2 at least, the server's certificate required and its chain verified
// against OpenSSL's default verify paths (so SSL_CERT_FILE and SSL_CERT_DIR apply). Runs under
// sSSLLock, which guards nothing else. Throws std::bad_alloc when OpenSSL cannot make one.
SSL_CTX* MakeVerifyingClientContext();

// A BIO over the socket that never raises SIGPIPE (every send carries MSG_NOSIGNAL) and
// reports "try again" when a non-blocking socket would block. It does not own the socket.
// Null when OpenSSL is out of memory.
BIO* MakeSocketBio(os::SocketHandle inHandle);

}  // namespace zel
