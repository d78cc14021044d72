#include "platform/http_remote_config.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "engine/core/game_time.h"
#include "engine/device/device.h"
#include "engine/tasks/waits.h"

namespace sous {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::optional<Values> ParseValues(std::string_view body) {
  boost::json::error_code error;
  const boost::json::value document = boost::json::parse(body, error);
  if (error || !document.is_object()) return std::nullopt;

  Values values;
  for (const auto& [key, value] : document.get_object()) {
    if (value.is_null()) continue;
    values.emplace(key, value.is_string() ? std::string(value.get_string()) : serialize(value));
  }
  return values;
}

class HttpRemoteConfig : public RemoteConfig {
 public:
  explicit HttpRemoteConfig(std::string url) : url(std::move(url)) {
    WatchForChanges().Detach(*this);
  }

  void SetSettings(const RemoteConfigSettings& newSettings) override { settings = newSettings; }

  Task<> Fetch(std::chrono::milliseconds cacheAge) override {
    if (fetchedAt && Now() - *fetchedAt < std::max(cacheAge, settings.minimumFetchInterval)) {
      co_return;
    }
    const RemoteConfigError error = co_await Download();
    status = error == RemoteConfigError::None ? FetchStatus::Success : FetchStatus::Failure;
  }

  FetchStatus LastFetchStatus() const override { return status; }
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
    const auto request = CurrentDevice().http.Get(url, settings.fetchTimeout);
    co_await Until([&request] { return request->IsDone(); });
    if (!request->Succeeded()) co_return RemoteConfigError::Unreachable;

    std::optional<Values> values = ParseValues(request->Body());
    if (!values) co_return RemoteConfigError::InvalidAnswer;
    fetched = std::move(*values);
    fetchedAt = Now();
    co_return RemoteConfigError::None;
  }

  Task<> WatchForChanges() {
    while (true) {
      co_await Seconds(HttpRemoteConfigService::kUpdateInterval);
      if (onConfigUpdate.IsEmpty()) continue;
      const RemoteConfigError error = co_await Download();
      if (error != RemoteConfigError::None || fetched != active) onConfigUpdate.Invoke(error);
    }
  }

  std::string url;
  RemoteConfigSettings settings;
  FetchStatus status = FetchStatus::Pending;
  std::optional<Moment> fetchedAt;
  Values fetched;
  Values active;
};

}  // namespace

std::unique_ptr<RemoteConfig> HttpRemoteConfigService::Open(std::string url) {
  return std::make_unique<HttpRemoteConfig>(std::move(url));
}

}  // namespace sous
