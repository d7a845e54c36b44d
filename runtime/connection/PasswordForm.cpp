// The password's two forms on the wire, and the wiping of the request that carried it.
#include "runtime/connection/PasswordForm.h"

#include <cstdint>

#include "platform/crypto/MD5.h"
#include "runtime/net/Binary_Socket_Stream.h"

namespace zel {

void PutPassword(PacketSnd& ioRequest, const String& inPassword, bool inAsText) {
  if (inAsText) {
    ioRequest.PutString(inPassword);
    return;
  }
  MD5Digest digest = GetMD5(inPassword);
  ioRequest.PutBytes(digest.data(), static_cast<uint32_t>(digest.size()));
  SecureWipe(digest.data(), digest.size());
}

void WipeSentSecret(PacketSnd& ioRequest, I_OStream* inStream) noexcept {
  ioRequest.Wipe();
  if (auto* stream = dynamic_cast<Binary_Socket_Stream*>(inStream)) stream->WipeBuffer();
}

}  // namespace zel
