/*
 * Passes requests to a `CurlThread` and brings their answers back in `Poll`. A request owns its
 * `Outcome`, while `waiting` only watches it by id, so a request that is destroyed early takes its
 * outcome along and a late answer finds no taker.
 */
#include "platform/net/curl_http.h"

#include <utility>

#include "platform/net/curl_thread.h"

namespace sous {

/// Written only in `Poll`, on the thread of the frames.
struct CurlHttp::Outcome {
  bool done = false;
  bool succeeded = false;
  std::string body;
  std::any reading;
  std::string error;
};

class CurlHttp::Request final : public HttpRequest {
 public:
  Request(std::weak_ptr<CurlThread> transfers, std::uint64_t id)
      : transfers(std::move(transfers)), id(id) {}
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  ~Request() override {
    if (outcome->done) return;
    // The lock fails once the `CurlHttp` is gone, and then there is nothing left to cancel.
    if (const auto running = transfers.lock()) running->Cancel(id);
  }

  bool IsDone() const override { return outcome->done; }
  bool Succeeded() const override { return outcome->succeeded; }
  const std::string& Body() const override { return outcome->body; }
  const std::any& Reading() const override { return outcome->reading; }
  const std::string& Error() const override { return outcome->error; }

  const std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

 private:
  std::weak_ptr<CurlThread> transfers;
  std::uint64_t id;
};

CurlHttp::CurlHttp(Pace pace) : pace(pace) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, const HttpOptions& options) {
  if (!transfers) transfers = std::make_shared<CurlThread>();
  auto request = std::make_unique<Request>(transfers, ++lastId);
  waiting.emplace(lastId, request->outcome);
  transfers->Start(lastId, url, options);
  return request;
}

void CurlHttp::Poll(float seconds) {
  // An entry is only made in `Get`, after `transfers`, so past this line the pointer is not null.
  if (waiting.empty()) return;
  if (pace == Pace::VirtualTime) {
    const std::chrono::duration<double> patience(seconds);
    // A frame of 0.5 seconds blocks here for about that long in real time, or less if all
    // transfers end sooner.
    transfers->AwaitTransfers(
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(patience));
  }
  for (HttpAnswer& answer : transfers->TakeAnswers()) {
    const auto entry = waiting.find(answer.id);
    if (entry == waiting.end()) continue;
    // The request may have been destroyed after its answer had come in; the answer is then
    // dropped.
    if (const auto outcome = entry->second.lock()) {
      *outcome = {.done = true,
                  .succeeded = answer.succeeded,
                  .body = std::move(answer.body),
                  .reading = std::move(answer.reading),
                  .error = std::move(answer.error)};
    }
    waiting.erase(entry);
  }
  // A cancelled transfer may never answer, so its entry has to be removed here, or `waiting` would
  // not become empty again.
  std::erase_if(waiting, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace sous
