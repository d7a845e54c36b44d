// peer::TestPki: a certificate authority and server certificates made at test time with
// OpenSSL's API, and the trust setting that makes the library's TLS clients trust that CA.
#pragma once

#include <openssl/types.h>

#include <string>

namespace peer {

// A server's certificate and private key (owned by TestPki).
struct TlsIdentity {
  X509* certificate = nullptr;
  EVP_PKEY* key = nullptr;
};

class TestPki {
 public:
  // Made on first use: keys, certificates, and the CA file that trust points at. Call it on
  // the test's main thread before any TLS endpoint exists, e.g. in SetUpTestSuite (see the
  // note on SSL_CERT_FILE in tls_certs.cpp).
  static const TestPki& Get();

  // SAN DNS:localhost and IP:127.0.0.1, signed by the trusted CA, valid now.
  const TlsIdentity& server() const { return mServer; }
  // SAN DNS:elsewhere.test only, signed by the trusted CA.
  const TlsIdentity& wrong_name() const { return mWrongName; }
  // The right names, signed by the trusted CA, expired yesterday.
  const TlsIdentity& expired() const { return mExpired; }
  // The right names, signed by a CA that nobody trusts.
  const TlsIdentity& unknown_ca() const { return mUnknownCa; }

  const std::string& ca_file() const { return mCaFile; }

  ~TestPki();
  TestPki(const TestPki&) = delete;
  TestPki& operator=(const TestPki&) = delete;

 private:
  TestPki();

  TlsIdentity mCa;
  TlsIdentity mOtherCa;
  TlsIdentity mServer;
  TlsIdentity mWrongName;
  TlsIdentity mExpired;
  TlsIdentity mUnknownCa;
  std::string mDirectory;
  std::string mCaFile;
  std::string mEmptyCertDir;
};

}  // namespace peer
