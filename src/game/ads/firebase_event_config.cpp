/*
 * Fetches remote configuration and hands each configured value to the record or component that
 * stores it. `InitializeEventConfig` registers the update listener, runs the first fetch and
 * leaves `FetchComplete` to activate and apply the values. Later updates reach the same
 * `OnUpdateFirebaseConfig` through the listener. `defaultInstance` is the opened connection,
 * whereas `remoteConfig` is set only after the first fetch has ended and so marks when updates may
 * be applied.
 */
#include "game/ads/firebase_event_config.h"

#include <chrono>
#include <string_view>

#include "engine/device/device.h"
#include "game/ads/ad_flow.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

using ConfigType = FirebaseEventConfig::ConfigType;

constexpr std::chrono::milliseconds kAlwaysAsk{0};
// The timeout is 3.6 seconds. These settings are applied in `FetchComplete`, so the first fetch
// runs without them.
constexpr RemoteConfigSettings kLaterFetches{.fetchTimeout = std::chrono::milliseconds(3600),
                                             .minimumFetchInterval = kAlwaysAsk};

void Apply(ConfigType type, std::string_view json) {
  switch (type) {
    case ConfigType::ActiveGameConfig: RemoteRecord().SaveActiveGameConfig(json); break;
    case ConfigType::GameConfig: RemoteRecord().SaveFirebaseGameConfig(json); break;
    // Goes through `AdFlow` and not straight to the record, so that the countdowns restart with
    // the new lengths.
    case ConfigType::AdBreakConfig: AdFlow::OnLoadAdEventConfig(json); break;
    case ConfigType::BoosterLimitConfig: RemoteRecord().SaveLimitBoosterConfig(json); break;
    case ConfigType::ActiveMireloID:
    case ConfigType::MireloStepConfig:
    case ConfigType::ThemeConfig: break;
  }
}

}  // namespace

// Finishing does not mean that the values have been applied, since `FetchComplete` runs as a
// separate task.
Task<> FirebaseEventConfig::InitializeEventConfig() {
  if (url.empty()) co_return;
  AddListener();
  co_await FetchConfigDataAsync();
  co_await NextFrame();
}

void FirebaseEventConfig::OnUpdateFirebaseConfig() const {
  if (!remoteConfig || remoteConfig->Keys()->empty()) return;
  for (const FirebaseConfig& entry : firebaseConfigs) {
    const std::string json = remoteConfig->GetString(entry.configKey);
    // An empty value is skipped, which keeps what was stored before.
    if (!json.empty()) Apply(entry.configType, json);
  }
}

void FirebaseEventConfig::AddListener() {
  // Removing first leaves a single registration however often this is called.
  RemoveListener();
  DefaultInstance().onConfigUpdate.Add(updateListener);
}

void FirebaseEventConfig::RemoveListener() {
  // Uses the field and not `DefaultInstance()`, so removing a listener never opens a connection.
  if (defaultInstance) defaultInstance->onConfigUpdate.Remove(updateListener);
}

RemoteConfig& FirebaseEventConfig::DefaultInstance() {
  // Opened on first use, so `url` and `caFile` have to be set before then; later changes to them
  // have no effect.
  if (!defaultInstance) defaultInstance = CurrentDevice().remoteConfig.Open({url, caFile});
  return *defaultInstance;
}

Task<> FirebaseEventConfig::FetchConfigDataAsync() {
  fetchTask = Launch(DefaultInstance().Fetch(kAlwaysAsk));
  // The wait holds its own copy of the handle, so it follows this fetch even if `fetchTask` is
  // replaced.
  co_await Until([fetch = fetchTask] { return !fetch.IsRunning(); });
  Launch(FetchComplete());
}

Task<> FirebaseEventConfig::FetchComplete() {
  if (fetchTask.IsRunning()) {
    LogError("Retrieval hasn't finished.");
    co_return;
  }
  // Set before the status is checked, so a failed first fetch still lets later updates through.
  remoteConfig = DefaultInstance();
  remoteConfig->SetSettings(kLaterFetches);
  if (const FetchStatus status = remoteConfig->LastFetchStatus(); status != FetchStatus::Success) {
    LogError("{0} was unsuccessful ({1}: {2}): {3}", "FetchComplete", "LastFetchStatus",
             EnumName(status), remoteConfig->LastError());
    co_return;
  }
  co_await EndOfFrame();
  // Fetched values can be read only after activation, so this has to precede the update.
  remoteConfig->Activate();
  OnUpdateFirebaseConfig();
}

void FirebaseEventConfig::ConfigUpdateListenerEventHandler(RemoteConfigError error) {
  if (error != RemoteConfigError::None) {
    LogInfo("Error occurred while listening: {0}: {1}", EnumName(error),
            DefaultInstance().LastError());
  } else if (remoteConfig) {
    remoteConfig->Activate();
    OnUpdateFirebaseConfig();
  }
}

}  // namespace sous
