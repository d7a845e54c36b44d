// zel::SSL_SOCK_Stream: the TCP endpoint with a verified TLS client session on top, and the
// keep-alive marker that TLS servers send between replies.
//
// The server's certificate is required and checked during the handshake: its chain against
// OpenSSL's default verify paths, its name against the host the endpoint connects to (an IP
// address when the host text is a dotted address). A failed check fails the handshake, so no
// byte of the protocol crosses an unverified connection.
//
// With a time-out, the handshake, receives and sends run the socket non-blocking and wait with
// poll; the socket is blocking again when they return, also by an exception. A receive or send
// waits up to the time-out each time it must wait (a server's keep-alive markers keep a long
// reply going); the handshake ends within its time-out as a whole; and a deadline set on the
// endpoint (set_deadline) ends every wait of a step by one moment. Calls into the
// TLS library take no process-wide lock: endpoints share nothing but the library's one-time
// initialisation (see TlsLibrary.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Export.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/SOCK_Stream.h"

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;
typedef struct x509_st X509;

namespace zel {

// Four bytes F1 F2 F3 F4 on the wire. A TLS receive of exactly 4 bytes that reads exactly
// these drops them and reads again.
inline constexpr uint32_t kKeepAliveMarker = 0xF1F2F3F4;

// Whether inError is what a timed TLS wait raises when its time is up: xSSLError 0x63000
// "timeout error" (the last error is WSAETIMEDOUT then). A receive that raised it before its
// first byte arrived leaves the stream usable, as a plain receive under a deadline does.
OSTRANA_EXPORT bool IsTlsTimeOut(const xException& inError);

class OSTRANA_EXPORT SSL_SOCK_Stream : public SOCK_Stream {
 public:
  // Makes the endpoint's verifying TLS context (std::bad_alloc when it cannot be made).
  SSL_SOCK_Stream(unsigned inTimeoutSeconds, void* inHandle);
  // A copy has its own context, handle and time-out, the same expected peer, and no session.
  SSL_SOCK_Stream(const SSL_SOCK_Stream& inOther);
  SSL_SOCK_Stream& operator=(const SSL_SOCK_Stream& inOther);
  // Ends a session that is still up, frees it, the certificate and the context; the socket is
  // closed by the plain part.
  ~SSL_SOCK_Stream() override;                                              // 0

  // The handshake: xSSLError 0x63000 ("select error", "timeout error", or the TLS error
  // number in decimal) when it fails, 0x63501 when the server shows no certificate.
  void OnConnect(const Time_Value* inTimeout) override;                     // 1
  // With inEndSession, first tells the server the session ends (one close_notify, no wait
  // for its answer). The session is freed either way, then the socket is closed.
  void close(bool inEndSession) override;                                   // 2
  // The endpoint's own recv_n.
  int recv(void* outBuffer, int inLength, const Time_Value* inTimeout, int inFlags) override;  // 3
  // inLength when every byte arrived, else -1 (also when the server ends the session part-way).
  // With a time-out, waiting longer than it for the server raises xSSLError 0x63000 "timeout
  // error"; so does a deadline that passes.
  int recv_n(void* outBuffer, int inLength, int inFlags, const Time_Value* inTimeout) override;  // 4
  // inLength when every byte went, else -1; the count is stored through outSent when given
  // and at least 1. Time-out as for recv_n.
  int send_n(const void* inBuffer, int inLength, int inFlags, const Time_Value* inTimeout,
             unsigned* outSent) override;                                   // 5

  // The host the server's certificate must name, sent as the server name too (not for an IP
  // address). SOCK_Connect sets it from its target; a handshake without it is refused.
  void set_expected_peer(const char* inHost);
  // The server's certificate after the handshake (the endpoint keeps it), else null.
  X509* get_peer_certificate() const noexcept { return mPeerCertificate; }

 private:
  void OnConnect_Blocking_alg();
  void OnConnect_NonBlocking_alg(const Time_Value* inTimeout);
  int recv_n_Blocking_alg(void* outBuffer, int inLength);
  int recv_n_NonBlocking_alg(void* outBuffer, int inLength, const Time_Value* inTimeout);
  int send_n_Blocking_alg(const void* inBuffer, int inLength, unsigned* outSent);
  int send_n_NonBlocking_alg(const void* inBuffer, int inLength, const Time_Value* inTimeout,
                             unsigned* outSent);

  // The steps the blocking and the timed forms share.
  void StartSession();
  void Handshake(const Time_Value* inTimeout);
  int ReadAll(void* outBuffer, int inLength, const Time_Value* inTimeout);
  int WriteAll(const void* inBuffer, int inLength, const Time_Value* inTimeout, unsigned* outSent);
  bool RetryAfter(int inError, unsigned inWaitFor, const Time_Value* inTimeout);
  void EndSession() noexcept;
  void FreeSession() noexcept;

  SSL_CTX* mContext;                 // owned, from construction
  SSL* mConnection = nullptr;        // owned, from OnConnect until close or destruction
  X509* mPeerCertificate = nullptr;  // owned
  std::string mExpectedPeer;
};

}  // namespace zel
