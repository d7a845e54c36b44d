// zel::oclient::IsServerRunning: connect, read the greeting, say goodbye, all under sNetworkLock
// and all of it within one 3-second deadline; every failure answers false.
#include "ostrana/Client.h"
#include "runtime/connection/Connection.h"
#include "runtime/connection/ConnectionSupport.h"
#include "runtime/locks/ProcessLocks.h"
#include "runtime/net/Deadline.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/net/StreamDeadline.h"
#include "runtime/packets/PacketSnd.h"

namespace zel::oclient {

namespace {

constexpr uint32_t kProbeSeconds = 3;

// Connects, reads the greeting and sends the goodbye (system method 2 to the greeting's id,
// header level 0x300, no compressor, no reply). True once the goodbye is sent. The connect, the
// TLS handshake and every read share one deadline: a peer that accepts and never greets, or
// greets a byte at a time, cannot hold sNetworkLock beyond it.
bool Probe(I_IStream& inStream, const String& inHost, uint16_t inPort, bool inUseSSL) {
  SOCK_Stream& endpoint = EndpointOf(inStream);
  const std::string host = HostText(inHost);
  const INET_Addr address(host.c_str(), inPort);
  const Deadline deadline = Deadline::AfterSeconds(kProbeSeconds);
  const StreamDeadline bound(inStream, deadline);
  const Time_Value timeout = deadline.Remaining();
  if (SOCK_Connect(inUseSSL, endpoint, address, &timeout) != 0) return false;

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
    // No time-out of its own: the probe's deadline bounds every wait.
    smart_ptr<I_IStream> stream(CreateSocketStream(0, OC_Connection::kSocketWriteBuffer, inUseSSL));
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
