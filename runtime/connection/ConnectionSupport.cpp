// The host text, the default encoding name and the endpoint of a socket stream.
#include "runtime/connection/ConnectionSupport.h"

#include "platform/os/Locale.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/Socket_Stream_T.h"

namespace zel {

std::string HostText(const String& inHost) {
  if (inHost.isSingleByte()) return std::string(inHost.c_strA(), inHost.length());
  const std::u16string wide = inHost.toU16();
  std::string narrow(wide.size(), '\0');
  for (size_t i = 0; i < wide.size(); ++i) narrow[i] = static_cast<char>(wide[i] & 0xFF);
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
