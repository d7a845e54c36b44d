// The exported socket classes: the time-out value, the connect target and routine, the plain
// and TLS endpoints, and the binary socket streams over them.
#pragma once

#include "runtime/net/INET_Addr.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/SOCK_Stream.h"
#include "runtime/net/SSL_SOCK_Stream.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/net/Time_Value.h"
