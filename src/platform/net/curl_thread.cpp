#include "platform/net/curl_thread.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include <boost/algorithm/string/predicate.hpp>
#include <fmt/core.h>

#include "engine/core/outside_text.h"
#include "platform/assets/files.h"
#include "platform/owned.h"

namespace sous {
namespace {

constexpr std::size_t kLargestBody = std::size_t{1} << 20U;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr std::string_view kSecureScheme = "https:";
/// Of curl's words, which fill at most its buffer of 256 bytes: enough for a line of the log.
constexpr std::size_t kLongestDetails = 200;
/// Curl wakes sooner for its own timers, and every order wakes it.
constexpr int kIdleWaitMs = std::numeric_limits<int>::max();

/// A checked address may only lead to another checked one, or its certificate would count for
/// nothing.
const char* RedirectProtocols(std::string_view url) {
  return boost::algorithm::istarts_with(url, kSecureScheme) ? "https" : kProtocols;
}

bool IsSuccess(long status) { return status / 100 == 2; }

/// Curl's own words, which are more telling than the name of its code. They quote what the server
/// sent, such as the names in its certificate.
std::string Describe(CURLcode result, const char* details, bool tooLarge, long status) {
  if (tooLarge) return fmt::format("the answer is larger than {} bytes", kLargestBody);
  if (result != CURLE_OK)
    return *details ? OutsideText(details, kLongestDetails) : curl_easy_strerror(result);
  return fmt::format("the server answered with the status {}", status);
}

}  // namespace

class CurlThread::Transfer {
 public:
  Transfer(CURLM* multi, std::uint64_t id, const std::string& url, const HttpOptions& options)
      : multi(multi), id(id), read(options.read) {
    const auto set = [this](CURLoption option, auto value) {
      return curl_easy_setopt(easy.get(), option, value) == CURLE_OK;
    };
    // To curl, a time-out of zero is none at all.
    const long limit = std::max<long>(options.timeout.count(), 1);
    started = easy && set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
              set(CURLOPT_FOLLOWLOCATION, 1L) &&
              set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url)) &&
              set(CURLOPT_MAXREDIRS, kMostRedirects) && set(CURLOPT_TIMEOUT_MS, limit) &&
              set(CURLOPT_NOSIGNAL, 1L) &&
              // Cancelling must not wait until a slow name look-up has ended.
              set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &Receive) &&
              set(CURLOPT_WRITEDATA, this) && set(CURLOPT_PRIVATE, this) &&
              set(CURLOPT_ERRORBUFFER, details.data()) &&
              (options.caFile.empty() || TrustOnly(options.caFile)) &&
              curl_multi_add_handle(multi, easy.get()) == CURLM_OK;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (started) curl_multi_remove_handle(multi, easy.get());
  }

  /// Otherwise it has already failed.
  bool HasStarted() const { return started; }

  HttpAnswer Failed() const {
    return {.id = id, .error = fault.empty() ? "the transfer cannot start" : fault};
  }

  static Transfer& Of(CURL* handle) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *transfer;
  }

  HttpAnswer Finish(CURLcode result) {
    long status = 0;
    long redirects = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_COUNT, &redirects);
    HttpAnswer answer{.id = id, .succeeded = result == CURLE_OK && IsSuccess(status)};
    if (answer.succeeded) return Read(std::move(answer));
    answer.error = Describe(result, details.data(), tooLarge, status);
    if (result == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0) {
      answer.error.insert(0, "a redirect to another scheme is refused: ");
    }
    return answer;
  }

  std::uint64_t Id() const { return id; }

 private:
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    if (transfer.body.size() + count > kLargestBody) {
      transfer.tooLarge = true;
      return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(bytes, count);
    return count;
  }

  HttpAnswer Read(HttpAnswer answer) {
    if (!read) {
      answer.body = std::move(body);
      return answer;
    }
    try {
      answer.reading = read(std::move(body));
    } catch (const std::exception& error) {
      answer.succeeded = false;
      answer.error = fmt::format("the answer cannot be taken in: {}", error.what());
    }
    return answer;
  }

  /// Curl reads the system's bundle and folder of certificates beside any blob it is given, unless
  /// told not to. It would open a file by its path itself, and wait on a FIFO for good, so the file
  /// is read here and handed over.
  bool TrustOnly(const std::string& caFile) {
    std::string unreadable;
    const auto certificates = ReadFile(caFile, unreadable);
    if (!certificates) {
      fault =
          fmt::format("the certificates {} cannot be read: {}", OutsidePath(caFile), unreadable);
      return false;
    }
    curl_blob blob{.data = const_cast<char*>(certificates->data()),
                   .len = certificates->size(),
                   .flags = CURL_BLOB_COPY};
    return curl_easy_setopt(easy.get(), CURLOPT_CAINFO_BLOB, &blob) == CURLE_OK &&
           curl_easy_setopt(easy.get(), CURLOPT_CAINFO, static_cast<const char*>(nullptr)) ==
               CURLE_OK &&
           curl_easy_setopt(easy.get(), CURLOPT_CAPATH, static_cast<const char*>(nullptr)) ==
               CURLE_OK;
  }

  CURLM* multi;
  std::uint64_t id;
  Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
  std::array<char, CURL_ERROR_SIZE> details{};
  std::string body;
  std::function<std::any(std::string)> read;
  bool started = false;
  bool tooLarge = false;
  /// Why it could not start, when it is known.
  std::string fault;
};

struct CurlThread::Transfers {
  Owned<CURLM, curl_multi_cleanup> multi;
  // After the multi handle, so that each leaves it first.
  std::map<std::uint64_t, std::unique_ptr<Transfer>> running;
  std::vector<HttpAnswer> answers;
};

CurlThread::CurlThread() : thread(&CurlThread::Run, this) {}

CurlThread::~CurlThread() {
  std::unique_lock lock(mutex);
  stopping = true;
  Wake();
  lock.unlock();
  thread.join();
}

void CurlThread::Start(std::uint64_t id, const std::string& url, const HttpOptions& options) {
  const std::scoped_lock lock(mutex);
  orders.emplace_back(Job{id, url, options});
  ++given;
  Wake();
}

void CurlThread::Cancel(std::uint64_t id) {
  const std::scoped_lock lock(mutex);
  orders.emplace_back(id);
  ++given;
  Wake();
}

void CurlThread::Wake() {
  if (multi) {
    curl_multi_wakeup(multi);
  } else {
    ordered.notify_one();
  }
}

std::vector<HttpAnswer> CurlThread::TakeAnswers() {
  const std::scoped_lock lock(mutex);
  return std::exchange(answers, {});
}

void CurlThread::AwaitTransfers(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex);
  const std::uint64_t asked = given;
  // A round never waits on the network, so this takes no longer than the work of one.
  roundEnded.wait(lock, [&] { return tried >= asked; });
  roundEnded.wait_until(lock, deadline, [&] { return !busy; });
}

void CurlThread::TakeIn(std::vector<Order> taken, Transfers& transfers) {
  for (auto& order : taken) {
    if (const auto* cancelled = std::get_if<std::uint64_t>(&order)) {
      transfers.running.erase(*cancelled);
      continue;
    }
    const Job& job = std::get<Job>(order);
    auto transfer = std::make_unique<Transfer>(transfers.multi.get(), job.id, job.url, job.options);
    if (transfer->HasStarted()) {
      transfers.running.emplace(job.id, std::move(transfer));
    } else {
      transfers.answers.push_back(transfer->Failed());
    }
  }
}

void CurlThread::Run() {
  // Starting the TLS library is slow, and curl must be started once before any use.
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  Transfers transfers{.multi = Owned<CURLM, curl_multi_cleanup>(curl_multi_init())};
  CURLM* const handle = transfers.multi.get();
  std::unique_lock lock(mutex);
  multi = handle;
  while (!stopping) {
    const std::uint64_t taking = given;
    auto taken = std::exchange(orders, {});
    lock.unlock();

    // Without a multi handle, each transfer fails as it starts.
    TakeIn(std::move(taken), transfers);
    int stillRunning = 0;
    curl_multi_perform(handle, &stillRunning);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(handle, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer& transfer = Transfer::Of(message->easy_handle);
      transfers.answers.push_back(transfer.Finish(message->data.result));
      transfers.running.erase(transfer.Id());
    }

    lock.lock();
    std::ranges::move(transfers.answers, std::back_inserter(answers));
    transfers.answers.clear();
    tried = taking;
    busy = !transfers.running.empty();
    roundEnded.notify_all();
    if (!orders.empty() || stopping) continue;
    if (!handle) {
      ordered.wait(lock, [this] { return !orders.empty() || stopping; });
      continue;
    }
    lock.unlock();
    curl_multi_poll(handle, nullptr, 0, kIdleWaitMs, nullptr);
    lock.lock();
  }
  multi = nullptr;
  lock.unlock();
  transfers.running.clear();
}

}  // namespace sous
