#pragma once

#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "platform/owned.h"

namespace sous {

/// A certificate for 127.0.0.1 that signs itself, with its key, made anew in memory.
struct SelfSigned {
  struct Names {
    std::string common = "127.0.0.1";
    /// Without it, a client checks the host against the common name.
    bool hostInAltName = true;
  };

  explicit SelfSigned(const Names& names);

  /// The certificate alone, as a client that trusts it reads it.
  std::string CertificatePem() const;

  Owned<EVP_PKEY, EVP_PKEY_free> key;
  Owned<X509, X509_free> certificate;
};

}  // namespace sous
