#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/device/remote_config.h"
#include "engine/scene/node.h"

namespace sous {

/// Copies the remotely configured values into the stored record, at start-up and whenever they
/// change on the server.
class FirebaseEventConfig : public Component {
 public:
  enum class ConfigType {
    ActiveGameConfig,
    GameConfig,
    AdBreakConfig,
    BoosterLimitConfig,
    // These are ignored.
    ActiveMireloID,
    MireloStepConfig,
    ThemeConfig,
  };
  BOOST_DESCRIBE_NESTED_ENUM(ConfigType, ActiveGameConfig, GameConfig, AdBreakConfig,
                             BoosterLimitConfig, ActiveMireloID, MireloStepConfig, ThemeConfig)

  struct FirebaseConfig {
    ConfigType configType = ConfigType::ActiveGameConfig;
    std::string configKey;
    BOOST_DESCRIBE_CLASS(FirebaseConfig, (), (configType, configKey), (), ())
  };

  /// Once the stored records are ready. Does nothing without an address.
  Task<> InitializeEventConfig();
  void OnUpdateFirebaseConfig() const;
  void AddListener();
  void RemoveListener();

  std::string url;
  /// As in `HttpOptions`.
  std::string caFile;
  /// Applied in this order.
  std::vector<FirebaseConfig> firebaseConfigs;

 private:
  void OnDisable() override { RemoveListener(); }
  RemoteConfig& DefaultInstance();
  /// Ends when `FetchComplete` has started.
  Task<> FetchConfigDataAsync();
  Task<> FetchComplete();
  void ConfigUpdateListenerEventHandler(RemoteConfigError error);

  std::unique_ptr<RemoteConfig> defaultInstance;
  TaskHandle fetchTask;
  /// Set by the first fetch that completes, however it went.
  Ref<RemoteConfig> remoteConfig;
  Callback<RemoteConfigError> updateListener{
      this, &FirebaseEventConfig::ConfigUpdateListenerEventHandler};
};

}  // namespace sous
