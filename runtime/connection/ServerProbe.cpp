// zel::oclient::IsServerRunning: connect, read the greeting, say goodbye, all under sNetworkLock
// and each step bounded by 3 seconds; every failure answers false.
#include "ostrana/Client.h"
#include "runtime/connection/Connection.h"
#include "runtime/connection/ConnectionSupport.h"
#include "runtime/locks/ProcessLocks.h"
#include "runtime/connection/ConnectionSupport.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/packets/PacketSnd.h"

namespace zel::oclient {

namespace {

constexpr uint32_t kProbeSeconds = 3;

// Connects, reads the greeting and sends the goodbye (system method 2 to the greeting's id,
// header level 0x300, no compressor, no reply). True once the goodbye is sent.
bool Probe(I_IStream& inStream, const String& inHost, uint16_t inPort, bool inUseSSL) {
  SOCK_Stream& endpoint = EndpointOf(inStream);
  const std::string host = HostText(inHost);
  const INET_Addr address(host.c_str(), inPort);
  const Time_Value timeout(kProbeSeconds, 0);
  if (SOCK_Connect(inUseSSL, endpoint, address, &timeout) != 0) return false;
  // A peer that accepts and never greets must not hold sNetworkLock for ever.
  endpoint.set_recv_timeout(kProbeSeconds);

  uint32_t greeting = 0;
  inStream.get(greeting);
  const bool wide = greeting == OC_Connection::kGreetingWideIds;
  uint64_t id = greeting;
  if (wide) inStream.get(id);

  PacketSnd goodbye(QueryAs<I_OStream>(&inStream), id, OC_Connection::kDisconnect, nullptr,
                    nullptr, OC_Connection::kVersionQueryLevel, wide);
  goodbye.Send();
  return true;
}

}  // namespace

bool IsServerRunning(const String& inHost, uint16_t inPort, bool inUseSSL) {
  MutexLock network(sNetworkLock());
  bool running = false;
  try {
    smart_ptr<I_IStream> stream(CreateSocketStream(kProbeSeconds, OC_Connection::kSocketWriteBuffer,
                                                   inUseSSL));
    if (stream) {
      try {
        running = Probe(*stream, inHost, inPort, inUseSSL);
      } catch (...) {
        running = false;
      }
      stream->Close();
    }
  } catch (...) {
    // The probe answers every failure with false.
  }
  return running;
}

}  // namespace zel::oclient
