// SOCK_Connect: connects an endpoint to its target within a time-out and, for a TLS endpoint,
// runs its verified handshake.
#pragma once

#include "platform/core/Export.h"
#include "runtime/net/INET_Addr.h"
#include "runtime/net/SOCK_Stream.h"
#include "runtime/net/Time_Value.h"

namespace zel {

// 0 when connected (a TLS endpoint's handshake done too). -1 when the connection failed, with
// the thread's last socket error (os::WSAGetLastError) set: kWSAEINVAL for no host or a name
// that does not resolve, kWSAETIMEDOUT when the time-out passed, the socket's own error
// otherwise. TLS failures are exceptions (SSL_SOCK_Stream::OnConnect).
//
// A dotted host text is used as an address without any lookup ("255.255.255.255" too); other
// text is looked up as an IPv4 host name. A TLS endpoint (whatever inTls says) is given the
// host text as the name its server's certificate must match. The socket, once made, stays in
// the endpoint when a later step fails: closing the endpoint releases it. inTls is kept for
// the callers' sake and changes nothing: connects take no process-wide lock.
OSTRANA_EXPORT int SOCK_Connect(bool inTls, SOCK_Stream& ioEndpoint, const INET_Addr& inTarget,
                                const Time_Value* inTimeout);

}  // namespace zel
