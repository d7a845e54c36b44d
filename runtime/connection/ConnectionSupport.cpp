// The host text, the default encoding name and the endpoint of a socket stream.
#include "runtime/connection/ConnectionSupport.h"

#include "platform/os/Locale.h"
#include "platform/strings/Routines.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/Socket_Stream_T.h"

namespace zel {

std::string HostText(const String& inHost) {
  if (inHost.isSingleByte()) return std::string(inHost.c_strA(), inHost.length());
  // Narrowed as every UTF-16 text of the library is: a unit above 0xFF becomes '?', so no
  // other host can be named by its low bytes.
  const std::u16string wide = inHost.toU16();
  std::string narrow(wide.size(), '\0');
  pou_u2a(wide.data(), narrow.data(), static_cast<int>(wide.size()), false);
  return narrow;
}

const char* DefaultCodePageName() {
  // Made once, on first use, by the thread-safe initialisation of a local static.
  static const std::string sName = std::string("windows-") + os::AnsiCodePage();
  return sName.c_str();
}

SOCK_Stream& EndpointOf(I_Stream& inStream) {
  SOCK_Stream* endpoint = SocketEndpointOf(&inStream);
  if (endpoint == nullptr) throw xFeatureError(err::kFeature, "not a socket stream");
  return *endpoint;
}

}  // namespace zel
