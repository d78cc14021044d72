/*
 * Runs HTTP requests through one curl multi handle. Get configures a transfer and adds it, but
 * data moves only inside Poll, which must be called repeatedly; there Receive gathers the body and
 * Finish records the outcome that the request then reports. Each transfer shares ownership of the
 * session, which Poll drops once no transfer holds it.
 */
#include "platform/curl_http.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <boost/algorithm/string/predicate.hpp>
#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/owned.h"

namespace sous {
namespace {

constexpr std::size_t kLargestBody = std::size_t{1} << 20U;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr std::string_view kSecureScheme = "https:";

/// A checked address may only lead to another checked one, or its certificate would count for
/// nothing.
const char* RedirectProtocols(std::string_view url) {
  return boost::algorithm::istarts_with(url, kSecureScheme) ? "https" : kProtocols;
}

// Integer division lets 200 to 299 through.
bool IsSuccess(long status) { return status / 100 == 2; }

/// Curl's own words, which are more telling than the name of its code.
std::string Describe(CURLcode result, const char* details, bool tooLarge, long status) {
  // This comes first, since curl itself would report only that the write callback failed.
  if (tooLarge) return fmt::format("the answer is larger than {} bytes", kLargestBody);
  if (result != CURLE_OK) return *details ? details : curl_easy_strerror(result);
  return fmt::format("the server answered with the status {}", status);
}

}  // namespace

class CurlHttp::Session {
 public:
  CURLM* Get() const { return multi.get(); }

 private:
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

class CurlHttp::Transfer final : public HttpRequest {
 public:
  Transfer(std::shared_ptr<Session> owner, const std::string& url, const HttpOptions& options)
      : session(std::move(owner)) {
    // curl_easy_setopt is variadic and does not convert numbers, so those it reads as long must
    // already be long, as 1L is.
    const auto set = [this](CURLoption option, auto value) {
      return curl_easy_setopt(easy.get(), option, value) == CURLE_OK;
    };
    // To curl, a time-out of zero is none at all.
    const long limit = std::max<long>(options.timeout.count(), 1);
    // The chain stops at the first failure. Adding to the multi handle comes last, so no
    // half-configured transfer is ever driven. Curl keeps the plain pointer to this object, which
    // therefore must not move.
    const bool started = easy && set(CURLOPT_URL, url.c_str()) &&
                         set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
                         set(CURLOPT_FOLLOWLOCATION, 1L) &&
                         set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url)) &&
                         set(CURLOPT_MAXREDIRS, kMostRedirects) && set(CURLOPT_TIMEOUT_MS, limit) &&
                         set(CURLOPT_NOSIGNAL, 1L) &&
                         // Giving up must not hold the frame until a slow name look-up has ended.
                         set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &Receive) &&
                         set(CURLOPT_WRITEDATA, this) && set(CURLOPT_PRIVATE, this) &&
                         set(CURLOPT_ERRORBUFFER, details.data()) &&
                         (options.caFile.empty() || set(CURLOPT_CAINFO, options.caFile.c_str())) &&
                         curl_multi_add_handle(session->Get(), easy.get()) == CURLM_OK;
    if (!started) {
      done = true;
      error = "the transfer cannot start";
    }
  }
  // This runs before the members are destroyed, so the easy handle leaves the multi handle while
  // both still exist. Destroying an unfinished request abandons it.
  ~Transfer() override { curl_multi_remove_handle(session->Get(), easy.get()); }

  bool IsDone() const override { return done; }
  bool Succeeded() const override { return succeeded; }
  const std::string& Body() const override { return body; }
  const std::string& Error() const override { return error; }

  static void Finish(CURL* handle, CURLcode result) {
    Transfer* transfer = nullptr;
    long status = 0;
    // CURLINFO_PRIVATE gives back the pointer set in the constructor, which leads from curl's
    // handle to the request.
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    transfer->done = true;
    transfer->succeeded = result == CURLE_OK && IsSuccess(status);
    if (!transfer->succeeded) {
      long redirects = 0;
      curl_easy_getinfo(handle, CURLINFO_REDIRECT_COUNT, &redirects);
      transfer->error = Describe(result, transfer->details.data(), transfer->tooLarge, status);
      // With a count of zero it was the scheme of the first address that was refused, and the
      // prefix would mislead.
      if (result == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0) {
        transfer->error.insert(0, "a redirect to another scheme is refused: ");
      }
    }
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    // Exactly 1048576 bytes still pass. Returning the error makes curl end the transfer, and the
    // flag lets Describe tell why.
    if (transfer.body.size() + count > kLargestBody) {
      transfer.tooLarge = true;
      return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(bytes, count);
    return count;
  }

  std::shared_ptr<Session> session;
  Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
  std::array<char, CURL_ERROR_SIZE> details{};
  std::string body;
  std::string error;
  bool done = false;
  bool succeeded = false;
  bool tooLarge = false;
};

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, const HttpOptions& options) {
  // A static is initialised once, on the first call, and so before a session or handle is made
  // here.
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (!session) session = std::make_shared<Session>();
  return std::make_unique<Transfer>(session, url, options);
}

void CurlHttp::Poll(float seconds) {
  if (!session) return;
  using std::chrono::steady_clock;
  // Only virtual time waits, for up to the given seconds. Otherwise the deadline is now, so the
  // loop performs once and leaves.
  const std::chrono::duration<double> patience(pace == Pace::VirtualTime ? seconds : 0);
  const auto deadline = steady_clock::now() + patience;

  int running = 0;
  while (curl_multi_perform(session->Get(), &running) == CURLM_OK && running > 0) {
    // Rounded up, since 0.4 ms cut down to 0 would end the wait early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
    if (left.count() <= 0) break;
    curl_multi_poll(session->Get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
  }
  int queued = 0;
  // Finish only reads the handle, so a finished transfer stays attached to the multi handle until
  // its destructor runs.
  while (const CURLMsg* message = curl_multi_info_read(session->Get(), &queued)) {
    Transfer::Finish(message->easy_handle, message->data.result);
  }
  // With no transfer left, later frames have nothing to poll.
  if (session.use_count() == 1) session.reset();
}

}  // namespace sous
