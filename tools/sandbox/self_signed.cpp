/*
 * Builds an X.509 certificate that is its own issuer, signed with a fresh elliptic-curve key. The
 * constructor fills in the fields, then adds the extensions, and signs last because the signature
 * covers all of them. Each OpenSSL result passes through Check, which turns a failure into an
 * exception. CertificatePem can then export the certificate without its key.
 */
#include "sandbox/self_signed.h"

#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace sous {
namespace {

constexpr const char* kCurve = "P-256";
// Together with the backdating, the certificate is valid for a span of 25 hours, from one hour
// before it is made to 24 hours after.
constexpr long kSecondsValid = 24L * 60 * 60;
/// A clock a little behind ours must not find it too young.
constexpr long kSecondsBackdated = 60L * 60;

void Check(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("Cannot make a certificate: ") + what);
}

void AddExtension(X509* certificate, int id, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The certificate stands as both issuer and subject, as it signs itself.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
      X509V3_EXT_conf_nid(nullptr, &context, id, value));
  // X509_add_ext stores a copy, so the extension made here is still ours to free. An index of -1
  // appends it.
  Check(extension && X509_add_ext(certificate, extension.get(), -1) == 1, value);
}

}  // namespace

SelfSigned::SelfSigned(const Names& names) : key(EVP_EC_gen(kCurve)), certificate(X509_new()) {
  Check(key && certificate, "no memory");
  X509* cert = certificate.get();
  X509_NAME* name = X509_get_subject_name(cert);
  Check(X509_set_version(cert, X509_VERSION_3) == 1 &&
            ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1 &&
            X509_gmtime_adj(X509_getm_notBefore(cert), -kSecondsBackdated) != nullptr &&
            X509_gmtime_adj(X509_getm_notAfter(cert), kSecondsValid) != nullptr &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(names.common.c_str()),
                                       -1, -1, 0) == 1 &&
            X509_set_issuer_name(cert, name) == 1 && X509_set_pubkey(cert, key.get()) == 1,
        "the fields");
  AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  if (names.hostInAltName) AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
  Check(X509_sign(cert, key.get(), EVP_sha256()) > 0, "the signature");
}

std::string SelfSigned::CertificatePem() const {
  const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
  Check(memory && PEM_write_bio_X509(memory.get(), certificate.get()) == 1, "the text");
  char* bytes = nullptr;
  // The bytes belong to the BIO and have no terminating null, so they are copied by length before
  // it is freed.
  const long size = BIO_get_mem_data(memory.get(), &bytes);
  return {bytes, static_cast<std::size_t>(size)};
}

}  // namespace sous
