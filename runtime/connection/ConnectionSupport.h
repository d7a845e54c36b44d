// What the connection and the server probe share: the host as single-byte text, the default
// encoding name announced at login, and the endpoint inside a socket stream.
#pragma once

#include <string>

#include "platform/streams/Stream.h"
#include "platform/strings/String.h"

namespace zel {

// The host's single-byte text: its own when it holds single-byte text, else each UTF-16 unit
// narrowed to its low byte, the way the runtime's narrowing routine does. Any length.
std::string HostText(const String& inHost);

// "windows-" and the system's ANSI code page ("windows-1252"), worked out once per process.
const char* DefaultCodePageName();

class SOCK_Stream;

// The endpoint of a stream that CreateSocketStream made (every stream a connection holds).
SOCK_Stream& EndpointOf(I_Stream& inStream);

}  // namespace zel
