#pragma once

#include <any>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <curl/curl.h>

#include "engine/device/http.h"

namespace sous {

struct HttpAnswer {
  std::uint64_t id = 0;
  bool succeeded = false;
  std::string body;
  std::any reading;
  std::string error;
};

/// Runs curl's transfers on a thread of its own, so that neither the network nor the TLS library
/// ever holds up a frame. Its calls are for one other thread, which takes the answers.
class CurlThread {
 public:
  CurlThread();
  CurlThread(const CurlThread&) = delete;
  CurlThread& operator=(const CurlThread&) = delete;
  /// Cancels the transfers that still run, and waits for nothing else.
  ~CurlThread();

  void Start(std::uint64_t id, const std::string& url, const HttpOptions& options);
  /// Its answer is never given, unless it had already come.
  void Cancel(std::uint64_t id);
  std::vector<HttpAnswer> TakeAnswers();
  /// Until all that has been asked has been taken in and tried once, and then until no transfer
  /// runs or the deadline has passed.
  void AwaitTransfers(std::chrono::steady_clock::time_point deadline);

 private:
  class Transfer;
  struct Job {
    std::uint64_t id;
    std::string url;
    HttpOptions options;
  };
  /// A job to start, or the id of one to cancel.
  using Order = std::variant<Job, std::uint64_t>;
  /// Made only on the thread.
  struct Transfers;

  void Run();
  /// With the lock held.
  void Wake();
  static void TakeIn(std::vector<Order> taken, Transfers& transfers);

  std::mutex mutex;
  std::condition_variable roundEnded;
  /// Wakes a thread that has no multi handle to be woken through.
  std::condition_variable ordered;
  /// In the order given.
  std::vector<Order> orders;
  std::vector<HttpAnswer> answers;
  /// Set once the thread has made it, so that it can be woken through it.
  CURLM* multi = nullptr;
  bool stopping = false;
  /// Orders given, and those that a finished round had taken in.
  std::uint64_t given = 0;
  std::uint64_t tried = 0;
  bool busy = false;
  std::thread thread;
};

}  // namespace sous
