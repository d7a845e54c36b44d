// The password as requests carry it, the login's and the server administration's alike: the
// text itself to a server of version 3.0, else its 32-byte digest (GetMD5) as raw bytes with no
// length before them. A request that carried either is wiped once it has gone.
#pragma once

#include "platform/streams/Stream.h"
#include "platform/strings/String.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

// Puts the password: the String (inAsText) or the digest, one parameter either way. The
// digest's own buffer is wiped before this returns.
void PutPassword(PacketSnd& ioRequest, const String& inPassword, bool inAsText);

// After Send of a request that carried a password or its digest: no copy of it stays in the
// frame's block or in the stream's write buffer.
void WipeSentSecret(PacketSnd& ioRequest, I_OStream* inStream) noexcept;

}  // namespace zel
