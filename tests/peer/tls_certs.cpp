// Test certificates made with OpenSSL's API (EC P-256, SHA-256), and the trust setting.
#include "tests/peer/tls_certs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace peer {

namespace {

constexpr long kDay = 24 * 60 * 60;

struct CertificateSpec {
  const char* commonName;
  const char* altNames;  // subjectAltName of a server certificate; null for a CA
  long validFrom;        // seconds from now
  long validTo;
  long serial;
};

void Require(bool inOk, const char* inWhat) {
  if (!inOk) throw std::runtime_error(std::string("test PKI: ") + inWhat);
}

void AddExtension(X509* ioCertificate, X509* inIssuer, int inNid, const char* inValue) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, inIssuer, ioCertificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, inNid, inValue);
  Require(extension != nullptr, inValue);
  X509_add_ext(ioCertificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// A certificate for inSpec over a new key, signed by inIssuer (or by itself when null).
TlsIdentity MakeIdentity(const CertificateSpec& inSpec, const TlsIdentity* inIssuer) {
  TlsIdentity made;
  made.key = EVP_EC_gen("P-256");
  Require(made.key != nullptr, "key generation");
  X509* certificate = X509_new();
  made.certificate = certificate;
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), inSpec.serial);
  X509_gmtime_adj(X509_getm_notBefore(certificate), inSpec.validFrom);
  X509_gmtime_adj(X509_getm_notAfter(certificate), inSpec.validTo);
  X509_NAME* subject = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(inSpec.commonName), -1, -1, 0);
  X509* issuer = inIssuer != nullptr ? inIssuer->certificate : certificate;
  X509_set_issuer_name(certificate, X509_get_subject_name(issuer));
  X509_set_pubkey(certificate, made.key);
  if (inSpec.altNames == nullptr) {
    AddExtension(certificate, issuer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(certificate, issuer, NID_subject_key_identifier, "hash");
  } else {
    AddExtension(certificate, issuer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, issuer, NID_key_usage, "critical,digitalSignature");
    AddExtension(certificate, issuer, NID_ext_key_usage, "serverAuth");
    AddExtension(certificate, issuer, NID_subject_alt_name, inSpec.altNames);
    AddExtension(certificate, issuer, NID_authority_key_identifier, "keyid:always");
  }
  Require(X509_sign(certificate, inIssuer != nullptr ? inIssuer->key : made.key, EVP_sha256()) > 0,
          "signing");
  return made;
}

void Free(TlsIdentity& ioIdentity) {
  X509_free(ioIdentity.certificate);
  EVP_PKEY_free(ioIdentity.key);
  ioIdentity = {};
}

}  // namespace

// Trust. The library's TLS contexts load OpenSSL's default verify paths, and OpenSSL reads
// SSL_CERT_FILE and SSL_CERT_DIR afresh each time a context loads them. Setting both here,
// before the first TLS endpoint is made, makes every later context trust exactly this CA (the
// empty directory keeps the system's CAs out). setenv is not safe beside threads that read the
// environment, so this runs on the main thread before any peer or client thread exists.
TestPki::TestPki() {
  constexpr const char* kRightNames = "DNS:localhost,IP:127.0.0.1";
  mCa = MakeIdentity({"Ostrana Test CA", nullptr, -kDay, 30 * kDay, 1}, nullptr);
  mOtherCa = MakeIdentity({"Ostrana Untrusted Test CA", nullptr, -kDay, 30 * kDay, 2}, nullptr);
  mServer = MakeIdentity({"localhost", kRightNames, -kDay, 30 * kDay, 3}, &mCa);
  mWrongName = MakeIdentity({"elsewhere.test", "DNS:elsewhere.test", -kDay, 30 * kDay, 4}, &mCa);
  mExpired = MakeIdentity({"localhost", kRightNames, -2 * kDay, -kDay, 5}, &mCa);
  mUnknownCa = MakeIdentity({"localhost", kRightNames, -kDay, 30 * kDay, 6}, &mOtherCa);

  char directory[] = "/tmp/ostrana-pki-XXXXXX";
  Require(mkdtemp(directory) != nullptr, "temporary directory");
  mDirectory = directory;
  mCaFile = mDirectory + "/ca.pem";
  mEmptyCertDir = mDirectory + "/certs";
  Require(mkdir(mEmptyCertDir.c_str(), 0700) == 0, "certificate directory");
  FILE* file = std::fopen(mCaFile.c_str(), "w");
  Require(file != nullptr, "CA file");
  const bool written = PEM_write_X509(file, mCa.certificate) == 1;
  Require(std::fclose(file) == 0 && written, "CA file");

  setenv("SSL_CERT_FILE", mCaFile.c_str(), 1);
  setenv("SSL_CERT_DIR", mEmptyCertDir.c_str(), 1);
}

TestPki::~TestPki() {
  for (TlsIdentity* identity : {&mCa, &mOtherCa, &mServer, &mWrongName, &mExpired, &mUnknownCa}) {
    Free(*identity);
  }
  unlink(mCaFile.c_str());
  rmdir(mEmptyCertDir.c_str());
  rmdir(mDirectory.c_str());
}

const TestPki& TestPki::Get() {
  static const TestPki sPki;
  return sPki;
}

}  // namespace peer
