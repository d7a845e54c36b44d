// The TLS endpoint: handshake with verification, receive (dropping keep-alive markers), send
// and close, each blocking or timed.
#include "runtime/net/SSL_SOCK_Stream.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <new>
#include <string>

#include "platform/core/Noncopyable.h"
#include "platform/os/ErrorCodes.h"
#include "platform/os/Resolve.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/TlsLibrary.h"

namespace zel {

namespace {

// Puts the socket into non-blocking mode for a scope and back into blocking mode at its end.
class NonBlockingScope : noncopyable {
 public:
  explicit NonBlockingScope(SOCK_Stream& inEndpoint) : mEndpoint(inEndpoint) { mEndpoint.enable_non_block(); }
  ~NonBlockingScope() { mEndpoint.disable_non_block(); }

 private:
  SOCK_Stream& mEndpoint;
};

constexpr char kTimeOutMessage[] = "timeout error";

[[noreturn]] void ThrowTlsError(const char* inMessage) { throw xSSLError(err::kTls, inMessage); }

[[noreturn]] void ThrowTlsErrorNumber(int inError) {
  ThrowTlsError(std::to_string(inError).c_str());
}

bool IsKeepAliveMarker(const uint8_t* inBytes) {
  return inBytes[0] == 0xF1 && inBytes[1] == 0xF2 && inBytes[2] == 0xF3 && inBytes[3] == 0xF4;
}

}  // namespace

bool IsTlsTimeOut(const xException& inError) {
  return dynamic_cast<const xSSLError*>(&inError) != nullptr && inError.get_ErrorCode() == err::kTls &&
         inError.get_ErrorString().toUtf8() == kTimeOutMessage;
}

SSL_SOCK_Stream::SSL_SOCK_Stream(unsigned inTimeoutSeconds, void* inHandle)
    : SOCK_Stream(inTimeoutSeconds, inHandle), mContext(MakeVerifyingClientContext()) {}

SSL_SOCK_Stream::SSL_SOCK_Stream(const SSL_SOCK_Stream& inOther)
    : SOCK_Stream(inOther), mContext(MakeVerifyingClientContext()), mExpectedPeer(inOther.mExpectedPeer) {}

SSL_SOCK_Stream& SSL_SOCK_Stream::operator=(const SSL_SOCK_Stream& inOther) {
  if (this == &inOther) return *this;
  std::string expected = inOther.mExpectedPeer;
  FreeSession();
  SOCK_Stream::operator=(inOther);
  mExpectedPeer = std::move(expected);
  return *this;
}

SSL_SOCK_Stream::~SSL_SOCK_Stream() {
  EndSession();
  FreeSession();
  SSL_CTX_free(mContext);
}

void SSL_SOCK_Stream::set_expected_peer(const char* inHost) { mExpectedPeer = inHost ? inHost : ""; }

void SSL_SOCK_Stream::OnConnect(const Time_Value* inTimeout) {
  if (inTimeout != nullptr || deadline().IsSet()) {
    OnConnect_NonBlocking_alg(inTimeout);
  } else {
    OnConnect_Blocking_alg();
  }
  mPeerCertificate = SSL_get1_peer_certificate(mConnection);
  if (mPeerCertificate == nullptr) throw xSSLError(err::kNoCertificate, "Certificate could not be obtained.");
}

void SSL_SOCK_Stream::OnConnect_Blocking_alg() {
  StartSession();
  Handshake(nullptr);
}

// The whole handshake ends within its time-out (and by a deadline the endpoint already has),
// however many round trips it takes.
void SSL_SOCK_Stream::OnConnect_NonBlocking_alg(const Time_Value* inTimeout) {
  const Deadline outer = deadline();
  const Deadline own = inTimeout != nullptr ? Deadline::After(*inTimeout) : Deadline();
  struct RestoreDeadline {
    SSL_SOCK_Stream& endpoint;
    Deadline outer;
    ~RestoreDeadline() { endpoint.set_deadline(outer); }
  } restore{*this, outer};
  set_deadline(Deadline::Earlier(outer, own));
  NonBlockingScope nonBlocking(*this);
  StartSession();
  Handshake(inTimeout);
}

// A new TLS connection on the socket, told which server it must find there.
void SSL_SOCK_Stream::StartSession() {
  FreeSession();
  if (mExpectedPeer.empty()) ThrowTlsError("no expected peer name");
  mConnection = SSL_new(mContext);
  if (mConnection == nullptr) throw std::bad_alloc();
  BIO* bio = MakeSocketBio(socket_handle());
  if (bio == nullptr) throw std::bad_alloc();
  SSL_set_bio(mConnection, bio, bio);
  os::IPv4Address address{};
  bool named = false;
  if (os::ParseIPv4(mExpectedPeer.c_str(), &address)) {
    // An address is matched against the certificate's IP entries; RFC 6066 keeps it out of
    // the server name.
    named = X509_VERIFY_PARAM_set1_ip(SSL_get0_param(mConnection), address.data(), address.size()) == 1;
  } else {
    named = SSL_set1_host(mConnection, mExpectedPeer.c_str()) == 1 &&
            SSL_set_tlsext_host_name(mConnection, mExpectedPeer.c_str()) == 1;
  }
  if (!named) {
    ERR_clear_error();
    ThrowTlsErrorNumber(SSL_ERROR_SSL);
  }
}

// Only a result of 1 is a finished handshake; 0 (the server ended it) and below fail.
void SSL_SOCK_Stream::Handshake(const Time_Value* inTimeout) {
  for (;;) {
    ERR_clear_error();
    const int result = SSL_connect(mConnection);
    if (result == 1) return;
    const int error = SSL_get_error(mConnection, result);
    if (!RetryAfter(error, os::kWaitRead, inTimeout)) ThrowTlsErrorNumber(error);
  }
}

// Whether the TLS call that ended with inError is to be made again. Blocking, a call that
// wants to read or write is simply repeated; timed, only the readiness the operation waits for
// (inWaitFor) is waited for, up to the time-out or what remains of the endpoint's deadline,
// whichever ends first, and every other outcome ends the operation.
bool SSL_SOCK_Stream::RetryAfter(int inError, unsigned inWaitFor, const Time_Value* inTimeout) {
  const bool wantsRead = inError == SSL_ERROR_WANT_READ;
  const bool wantsWrite = inError == SSL_ERROR_WANT_WRITE;
  if (inTimeout == nullptr && !deadline().IsSet()) return wantsRead || wantsWrite;
  if (!(inWaitFor == os::kWaitRead ? wantsRead : wantsWrite)) return false;
  const int ready = os::WaitSocket(socket_handle(), inWaitFor, deadline().WaitMilliseconds(inTimeout), nullptr);
  if (ready < 0) ThrowTlsError("select error");
  if (ready == 0) {
    os::WSASetLastError(os::kWSAETIMEDOUT);
    ThrowTlsError(kTimeOutMessage);
  }
  return true;
}

int SSL_SOCK_Stream::recv(void* outBuffer, int inLength, const Time_Value* inTimeout, int inFlags) {
  return recv_n(outBuffer, inLength, inFlags, inTimeout);
}

int SSL_SOCK_Stream::recv_n(void* outBuffer, int inLength, int, const Time_Value* inTimeout) {
  set_received_before_failure(0);
  if (inLength < 1) return inLength;
  if (mConnection == nullptr) return -1;
  return inTimeout != nullptr || deadline().IsSet() ? recv_n_NonBlocking_alg(outBuffer, inLength, inTimeout)
                              : recv_n_Blocking_alg(outBuffer, inLength);
}

int SSL_SOCK_Stream::recv_n_Blocking_alg(void* outBuffer, int inLength) {
  return ReadAll(outBuffer, inLength, nullptr);
}

int SSL_SOCK_Stream::recv_n_NonBlocking_alg(void* outBuffer, int inLength, const Time_Value* inTimeout) {
  NonBlockingScope nonBlocking(*this);
  return ReadAll(outBuffer, inLength, inTimeout);
}

// What had arrived when the read fails or times out is told to the stream through
// received_before_failure().
int SSL_SOCK_Stream::ReadAll(void* outBuffer, int inLength, const Time_Value* inTimeout) {
  auto* bytes = static_cast<uint8_t*>(outBuffer);
  int received = 0;
  while (received < inLength) {
    ERR_clear_error();
    const int result = SSL_read(mConnection, bytes + received, inLength - received);
    if (result > 0) {
      // A marker fills a 4-byte read exactly; it is no part of any reply.
      if (inLength == 4 && result == 4 && IsKeepAliveMarker(bytes)) continue;
      received += result;
      continue;
    }
    set_received_before_failure(received);
    if (!RetryAfter(SSL_get_error(mConnection, result), os::kWaitRead, inTimeout)) return -1;
  }
  return inLength;
}

int SSL_SOCK_Stream::send_n(const void* inBuffer, int inLength, int, const Time_Value* inTimeout,
                            unsigned* outSent) {
  if (inLength < 0 || mConnection == nullptr) return -1;
  return inTimeout != nullptr || deadline().IsSet() ? send_n_NonBlocking_alg(inBuffer, inLength, inTimeout, outSent)
                              : send_n_Blocking_alg(inBuffer, inLength, outSent);
}

int SSL_SOCK_Stream::send_n_Blocking_alg(const void* inBuffer, int inLength, unsigned* outSent) {
  return WriteAll(inBuffer, inLength, nullptr, outSent);
}

int SSL_SOCK_Stream::send_n_NonBlocking_alg(const void* inBuffer, int inLength,
                                            const Time_Value* inTimeout, unsigned* outSent) {
  NonBlockingScope nonBlocking(*this);
  return WriteAll(inBuffer, inLength, inTimeout, outSent);
}

int SSL_SOCK_Stream::WriteAll(const void* inBuffer, int inLength, const Time_Value* inTimeout,
                              unsigned* outSent) {
  const auto* bytes = static_cast<const uint8_t*>(inBuffer);
  int sent = 0;
  while (sent < inLength) {
    ERR_clear_error();
    const int result = SSL_write(mConnection, bytes + sent, inLength - sent);
    if (result > 0) {
      sent += result;
      continue;
    }
    if (!RetryAfter(SSL_get_error(mConnection, result), os::kWaitWrite, inTimeout)) return -1;
  }
  if (outSent != nullptr && sent >= 1) *outSent = static_cast<unsigned>(sent);
  return sent;
}

void SSL_SOCK_Stream::close(bool inEndSession) {
  if (inEndSession) EndSession();
  // Freed now, with or without its close_notify: nothing may later write through it into a
  // descriptor number that the system has given to someone else.
  FreeSession();
  SOCK_Stream::close(inEndSession);
}

// One close_notify for a session whose handshake finished. Sent without blocking: a server
// that reads nothing more must not hold up the close.
void SSL_SOCK_Stream::EndSession() noexcept {
  if (mConnection == nullptr || SSL_is_init_finished(mConnection) != 1) return;
  if (!os::IsSocketHandle(socket_handle())) return;
  NonBlockingScope nonBlocking(*this);
  ERR_clear_error();
  SSL_shutdown(mConnection);
  ERR_clear_error();
}

void SSL_SOCK_Stream::FreeSession() noexcept {
  SSL_free(mConnection);
  mConnection = nullptr;
  X509_free(mPeerCertificate);
  mPeerCertificate = nullptr;
}

}  // namespace zel
