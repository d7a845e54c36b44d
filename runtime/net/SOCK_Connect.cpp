// The connect routine: address, non-blocking connect with a bounded wait, then OnConnect.
#include "runtime/net/SOCK_Connect.h"

#include "platform/os/ErrorCodes.h"
#include "platform/os/Resolve.h"
#include "platform/os/Socket.h"
#include "runtime/net/SSL_SOCK_Stream.h"

namespace zel {

namespace {

// Turns the host text into an IPv4 address, makes a socket and connects it in non-blocking mode,
// because only then can AwaitConnect bound the wait. Fail supplies the error number where the
// reason has to be put in place by hand.
int Fail(int inError) {
  os::WSASetLastError(inError);
  return -1;
}

// Waits for a connect that did not complete at once; 0 when it completed.
int AwaitConnect(os::SocketHandle inHandle, const Time_Value* inTimeout) {
  os::Readiness ready;
  const int waited = os::WaitSocket(inHandle, os::kWaitRead | os::kWaitWrite,
                                    inTimeout ? inTimeout->ToWaitMilliseconds() : -1, &ready);
  if (waited < 0) return -1;
  if (waited == 0) return Fail(os::kWSAETIMEDOUT);
  os::WSASetLastError(0);
  // The reason for a failed connect is held by the socket as its pending error, so it is moved to
  // the thread's last error for the caller.
  if ((!ready.mReadable && !ready.mWritable) || ready.mFailed) {
    int pending = 0;
    if (os::GetPendingError(inHandle, &pending) != 0) return -1;
    return Fail(pending);
  }
  return 0;
}

}  // namespace

int SOCK_Connect(bool, SOCK_Stream& ioEndpoint, const INET_Addr& inTarget, const Time_Value* inTimeout) {
  const char* host = inTarget.get_host_name();
  if (host == nullptr) return Fail(os::kWSAEINVAL);

  os::IPv4Address address{};
  if (!os::ParseIPv4(host, &address) && !os::ResolveIPv4(host, &address)) return Fail(os::kWSAEINVAL);

  const os::SocketHandle handle = os::OpenStreamSocket();
  if (handle == os::kInvalidSocket) return -1;
  // This does not close a handle the endpoint already holds, so the endpoint must come here
  // without an open socket.
  ioEndpoint.set_socket_handle(handle);

  if (os::SetNonBlocking(handle, true) != 0) return -1;
  if (os::ConnectIPv4(handle, address, inTarget.get_port_number()) != 0) {
    const int error = os::WSAGetLastError();
    if (error != os::kWSAEWOULDBLOCK && error != os::kWSAEINPROGRESS) return -1;
    if (AwaitConnect(handle, inTimeout) != 0) return -1;
  }
  // recv_n treats a would-block error as a failure like any other, so the socket must block again
  // before use.
  if (os::SetNonBlocking(handle, false) != 0) return -1;

  if (auto* secure = dynamic_cast<SSL_SOCK_Stream*>(&ioEndpoint)) secure->set_expected_peer(host);
  ioEndpoint.OnConnect(inTimeout);
  return 0;
}

}  // namespace zel
