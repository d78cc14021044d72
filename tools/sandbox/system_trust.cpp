/*
 * Prepares a folder and a bundle of chosen certificates, and wraps a command so that it sees them
 * at the paths libcurl uses by default. The constructor writes each certificate twice, under its
 * hashed name and into the bundle. Around builds the command line that mounts both over the
 * system's paths, and IsPossible tries that same wrapping on a harmless program.
 */
#include "sandbox/system_trust.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "platform/owned.h"
#include "sandbox/process.h"

namespace sous {
namespace {

/// What this libcurl trusts when it is told nothing: a bundle and a folder.
struct Defaults {
  std::filesystem::path bundle;
  std::filesystem::path folder;
};

Defaults CurlDefaults() {
  const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
  char* bundle = nullptr;
  char* folder = nullptr;
  if (!easy || curl_easy_getinfo(easy.get(), CURLINFO_CAINFO, &bundle) != CURLE_OK ||
      curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &folder) != CURLE_OK || !bundle || !folder) {
    throw std::runtime_error("This libcurl names no trusted certificates of the system");
  }
  return {bundle, folder};
}

std::string Read(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

/// Where a folder of trusted certificates holds one: under the hash of its subject.
std::string HashedName(const std::string& pem) {
  const Owned<BIO, BIO_free> memory(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  const Owned<X509, X509_free> certificate(
      PEM_read_bio_X509(memory.get(), nullptr, nullptr, nullptr));
  if (!certificate) throw std::runtime_error("No certificate to trust");
  // OpenSSL looks a certificate up by eight hex digits, so a hash of 0x1a2b becomes "00001a2b.0".
  // The fixed suffix leaves room for one certificate per subject.
  return fmt::format("{:08x}.0", X509_subject_name_hash(certificate.get()));
}

}  // namespace

SystemTrust::SystemTrust(const std::vector<std::filesystem::path>& certificates) {
  std::string bundle;
  for (const auto& file : certificates) {
    const std::string pem = Read(file);
    folder.Write(HashedName(pem), pem);
    bundle += pem;
  }
  // The bundle takes the file name of the system's own. Should that one lie directly in the
  // trusted folder, the first mount hides it, and the second still finds a target of that name.
  folder.Write(CurlDefaults().bundle.filename(), bundle);
}

bool SystemTrust::IsPossible() const {
  try {
    Process probe(Around({"true"}));
    return probe.ExitStatus() == 0;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::vector<std::string> SystemTrust::Around(std::vector<std::string> command) const {
  const Defaults defaults = CurlDefaults();
  const auto bundle = folder.Path() / defaults.bundle.filename();
  // The words after the second "sh" become $1 to $4, the sources and targets of the two mounts.
  // The shift drops them, and exec lets the command replace the shell, so its exit status is the
  // one seen.
  std::vector<std::string> wrapped{
      "unshare",
      "--user",
      "--map-root-user",
      "--mount",
      "sh",
      "-c",
      R"(mount --bind "$1" "$2" && mount --bind "$3" "$4" && shift 4 && exec "$@")",
      "sh",
      folder.Path(),
      defaults.folder,
      bundle,
      defaults.bundle};
  wrapped.insert(wrapped.end(), command.begin(), command.end());
  return wrapped;
}

}  // namespace sous
