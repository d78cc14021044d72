#include "platform/net/http_remote_config.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include <fmt/core.h>

#include "engine/core/game_time.h"
#include "engine/core/outside_text.h"
#include "engine/device/device.h"
#include "engine/tasks/waits.h"
#include "platform/net/remote_snapshot.h"

namespace sous {
namespace {

/// Enough for any address that a person would type, and for a line of the log.
constexpr std::size_t kLongestAddress = 200;

/// What one answer holds, taken in on the HTTP client's thread: all the work on a large answer is
/// done there.
struct Reading {
  /// None when the answer is no JSON object.
  SharedSnapshot values;
  std::string wrong;
  /// The values that were active as the answer was asked for, and whether it holds the same.
  SharedSnapshot comparedWith;
  bool same = false;
};

/// An answer that is the last one again is known without a parse.
Reading Read(std::string body, const SharedSnapshot& last, const SharedSnapshot& active) {
  Reading reading{.comparedWith = active};
  if (last && body == last->Body()) {
    reading.values = last;
  } else {
    auto parsed = RemoteSnapshot::Parse(std::move(body));
    if (auto* wrong = std::get_if<std::string>(&parsed)) {
      reading.wrong = std::move(*wrong);
      return reading;
    }
    reading.values =
        std::make_shared<const RemoteSnapshot>(std::get<RemoteSnapshot>(std::move(parsed)));
  }
  reading.same = reading.values == active || reading.values->HasValuesOf(*active);
  return reading;
}

class HttpRemoteConfig : public RemoteConfig {
 public:
  explicit HttpRemoteConfig(RemoteConfigServer server) : server(std::move(server)) {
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
  const std::string& LastError() const override { return lastError; }
  void Activate() override {
    // Before the first answer, the values stay none.
    if (fetched) active = fetched;
    fetchedIsActive = true;
  }

  std::shared_ptr<const std::vector<std::string>> Keys() const override {
    return {active, &active->Keys()};
  }

  std::string GetString(std::string_view key) const override { return active->Find(key); }

 private:
  using Moment = std::chrono::duration<double>;

  static Moment Now() { return Moment(Time().elapsed); }

  Task<RemoteConfigError> Download() {
    const auto request = CurrentDevice().http.Get(
        server.url, {.timeout = settings.fetchTimeout,
                     .caFile = server.caFile,
                     .read = [last = fetched, active = active](std::string body) -> std::any {
                       return Read(std::move(body), last, active);
                     }});
    co_await Until([&request] { return request->IsDone(); });
    if (!request->Succeeded()) co_return Fail(RemoteConfigError::Unreachable, request->Error());

    const auto& reading = std::any_cast<const Reading&>(request->Reading());
    if (!reading.values) co_return Fail(RemoteConfigError::InvalidAnswer, reading.wrong);
    fetched = reading.values;
    // When the values were activated meanwhile, only those same ones count as unchanged.
    fetchedIsActive = reading.comparedWith == active ? reading.same : fetched == active;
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
      if (onConfigUpdate.IsEmpty()) continue;
      const RemoteConfigError error = co_await Download();
      if (error != RemoteConfigError::None || !fetchedIsActive) onConfigUpdate.Invoke(error);
    }
  }

  RemoteConfigServer server;
  RemoteConfigSettings settings;
  std::string lastError;
  FetchStatus status = FetchStatus::Pending;
  std::optional<Moment> fetchedAt;
  /// None before the first answer.
  SharedSnapshot fetched;
  SharedSnapshot active = std::make_shared<const RemoteSnapshot>();
  bool fetchedIsActive = true;
};

}  // namespace

std::unique_ptr<RemoteConfig> HttpRemoteConfigService::Open(RemoteConfigServer server) {
  return std::make_unique<HttpRemoteConfig>(std::move(server));
}

}  // namespace sous
