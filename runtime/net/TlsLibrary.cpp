// OpenSSL initialisation, the verifying client context and the no-SIGPIPE socket BIO.
#include "runtime/net/TlsLibrary.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <new>
#include <string>

#include "platform/os/ErrorCodes.h"
#include "runtime/locks/ProcessLocks.h"

namespace zel {

namespace {

os::SocketHandle HandleOf(BIO* inBio) {
  return reinterpret_cast<os::SocketHandle>(BIO_get_data(inBio));
}

bool ShouldRetry(int inError) {
  return inError == os::kWSAEWOULDBLOCK || inError == os::kWSAEINTR;
}

int BioWrite(BIO* inBio, const char* inData, int inLength) {
  BIO_clear_retry_flags(inBio);
  const int sent = os::Send(HandleOf(inBio), inData, inLength);
  if (sent < 0 && ShouldRetry(os::WSAGetLastError())) BIO_set_retry_write(inBio);
  return sent;
}

int BioRead(BIO* inBio, char* outData, int inLength) {
  BIO_clear_retry_flags(inBio);
  const int received = os::Recv(HandleOf(inBio), outData, inLength, 0);
  if (received < 0 && ShouldRetry(os::WSAGetLastError())) BIO_set_retry_read(inBio);
  return received;
}

int BioPuts(BIO* inBio, const char* inText) {
  return BioWrite(inBio, inText, static_cast<int>(std::char_traits<char>::length(inText)));
}

long BioControl(BIO*, int inCommand, long, void*) {
  // Sends go straight to the socket, so there is never anything to flush.
  return inCommand == BIO_CTRL_FLUSH ? 1 : 0;
}

int BioCreate(BIO* inBio) {
  BIO_set_init(inBio, 0);
  return 1;
}

BIO_METHOD* MakeSocketBioMethod() {
  BIO_METHOD* method = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "ostrana socket");
  if (method == nullptr) return nullptr;
  BIO_meth_set_write(method, &BioWrite);
  BIO_meth_set_read(method, &BioRead);
  BIO_meth_set_puts(method, &BioPuts);
  BIO_meth_set_ctrl(method, &BioControl);
  BIO_meth_set_create(method, &BioCreate);
  return method;
}

}  // namespace

SSL_CTX* MakeVerifyingClientContext() {
  MutexLock lock(sSSLLock());
  OPENSSL_init_ssl(0, nullptr);
  OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  if (context == nullptr) {
    ERR_clear_error();
    throw std::bad_alloc();
  }
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  // Without a readable store nothing verifies and every handshake is refused, as it must be.
  SSL_CTX_set_default_verify_paths(context);
  ERR_clear_error();
  return context;
}

BIO* MakeSocketBio(os::SocketHandle inHandle) {
  // Made once, on first use; C++ guarantees one thread makes it. Lives as long as the process.
  static BIO_METHOD* const sMethod = MakeSocketBioMethod();
  if (sMethod == nullptr) return nullptr;
  BIO* bio = BIO_new(sMethod);
  if (bio == nullptr) return nullptr;
  BIO_set_data(bio, reinterpret_cast<void*>(inHandle));
  BIO_set_init(bio, 1);
  return bio;
}

}  // namespace zel
