#pragma once

#include <memory>
#include <string>

#include "engine/device/remote_config.h"

namespace sous {

/// Remote configuration as one JSON object of keys and values on any web server. A value that is
/// no text reads as its JSON.
class HttpRemoteConfigService : public RemoteConfigService {
 public:
  /// The seconds of game time between two looks for changes, taken only while someone listens.
  static constexpr float kUpdateInterval = 60;

  std::unique_ptr<RemoteConfig> Open(RemoteConfigServer server) override;
};

}  // namespace sous
