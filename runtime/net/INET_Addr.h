// INET_Addr: the target of a connect, host text and port.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Export.h"

namespace zel {

class OSTRANA_EXPORT INET_Addr {
 public:
  // Keeps its own copy of the host text; no text means "127.0.0.1". The port is in host order.
  INET_Addr(const char* inHost, uint16_t inPort) : mHost(inHost ? inHost : "127.0.0.1"), mPort(inPort) {}

  const char* get_host_name() const noexcept { return mHost.c_str(); }
  uint16_t get_port_number() const noexcept { return mPort; }

 private:
  std::string mHost;
  uint16_t mPort;
};

}  // namespace zel
