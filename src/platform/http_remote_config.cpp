/*
 * Fetches a JSON object over HTTP and serves its values as text by key. `Download` puts an answer
 * into `fetched`, and readers see it only once `Activate` has copied it to `active`. Downloads
 * start in `Fetch`, unless the last good answer is still fresh, and in a loop that the constructor
 * starts, which tells listeners of changes and failures. Both share `fetchedAt` and `lastError`,
 * so a download by the loop can also spare the next `Fetch` its own.
 */
#include "platform/http_remote_config.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <variant>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/core.h>

#include "engine/core/game_time.h"
#include "engine/core/outside_text.h"
#include "engine/device/device.h"
#include "engine/tasks/waits.h"

namespace sous {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

/// Enough for any address that a person would type, and for a line of the log.
constexpr std::size_t kLongestAddress = 200;

/// Or what is wrong with it.
std::variant<Values, std::string> ParseValues(std::string_view body) {
  // With an error code to fill, the parser reports bad text there and does not throw.
  boost::json::error_code error;
  const boost::json::value document = boost::json::parse(body, error);
  if (error) return "the answer is no JSON: " + error.message();
  if (!document.is_object()) return std::string("the answer is no JSON object");

  Values values;
  for (const auto& [key, value] : document.get_object()) {
    // A null counts as a missing key. A string is kept without its quotes and anything else as
    // JSON, so `"a"` gives `a` and `[1, 2]` gives `[1,2]`.
    if (value.is_null()) continue;
    values.emplace(key, value.is_string() ? std::string(value.get_string()) : serialize(value));
  }
  return values;
}

class HttpRemoteConfig : public RemoteConfig {
 public:
  explicit HttpRemoteConfig(RemoteConfigServer server) : server(std::move(server)) {
    WatchForChanges().Detach(*this);
  }

  void SetSettings(const RemoteConfigSettings& newSettings) override { settings = newSettings; }

  Task<> Fetch(std::chrono::milliseconds cacheAge) override {
    // The longer of the two ages decides: with a `cacheAge` of 0 and a minimum of 60 seconds, an
    // answer 30 seconds old is kept and `status` stays as it was. Before the first good answer
    // this never holds back a download.
    if (fetchedAt && Now() - *fetchedAt < std::max(cacheAge, settings.minimumFetchInterval)) {
      co_return;
    }
    const RemoteConfigError error = co_await Download();
    // Set only here, so a failure in the background loop changes `lastError` but not the status.
    status = error == RemoteConfigError::None ? FetchStatus::Success : FetchStatus::Failure;
  }

  FetchStatus LastFetchStatus() const override { return status; }
  const std::string& LastError() const override { return lastError; }
  void Activate() override { active = fetched; }

  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    keys.reserve(active.size());
    for (const auto& entry : active) keys.push_back(entry.first);
    return keys;
  }

  std::string GetString(std::string_view key) const override {
    const auto entry = active.find(key);
    return entry == active.end() ? std::string() : entry->second;
  }

 private:
  using Moment = std::chrono::duration<double>;

  static Moment Now() { return Moment(Time().elapsed); }

  Task<RemoteConfigError> Download() {
    const auto request = CurrentDevice().http.Get(
        server.url, {.timeout = settings.fetchTimeout, .caFile = server.caFile});
    co_await Until([&request] { return request->IsDone(); });
    if (!request->Succeeded()) co_return Fail(RemoteConfigError::Unreachable, request->Error());

    std::variant<Values, std::string> values = ParseValues(request->Body());
    if (auto* wrong = std::get_if<std::string>(&values)) {
      co_return Fail(RemoteConfigError::InvalidAnswer, *wrong);
    }
    // Only a good answer gets this far; a failure leaves the earlier values and their time in
    // place.
    fetched = std::move(std::get<Values>(values));
    fetchedAt = Now();
    lastError.clear();
    co_return RemoteConfigError::None;
  }

  RemoteConfigError Fail(RemoteConfigError error, std::string_view cause) {
    // The causes are curl's words or ours, each short and on one line.
    lastError = fmt::format("{}: {}", OutsideText(server.url, kLongestAddress), cause);
    return error;
  }

  Task<> WatchForChanges() {
    while (true) {
      co_await Seconds(HttpRemoteConfigService::kUpdateInterval);
      // Back to the wait, so nothing is downloaded while nobody listens.
      if (onConfigUpdate.IsEmpty()) continue;
      const RemoteConfigError error = co_await Download();
      // Compared with the active values, not the last fetched ones: a change is announced again
      // after each download until it is activated.
      if (error != RemoteConfigError::None || fetched != active) onConfigUpdate.Invoke(error);
    }
  }

  RemoteConfigServer server;
  RemoteConfigSettings settings;
  std::string lastError;
  FetchStatus status = FetchStatus::Pending;
  std::optional<Moment> fetchedAt;
  Values fetched;
  Values active;
};

}  // namespace

std::unique_ptr<RemoteConfig> HttpRemoteConfigService::Open(RemoteConfigServer server) {
  return std::make_unique<HttpRemoteConfig>(std::move(server));
}

}  // namespace sous
