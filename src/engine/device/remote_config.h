#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enums.h"
#include "engine/tasks/task.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(FetchStatus, Success, Failure, Pending)
BOOST_DEFINE_ENUM_CLASS(RemoteConfigError, None, Unreachable, InvalidAnswer)

struct RemoteConfigSettings {
  std::chrono::milliseconds fetchTimeout = std::chrono::seconds(10);
  /// Values that are younger than this are not asked for again.
  std::chrono::milliseconds minimumFetchInterval{};
};

/// Where the values are.
struct RemoteConfigServer {
  std::string url;
  /// As in `HttpOptions`.
  std::string caFile;
};

/// The values that one server holds. What has been fetched is read only after `Activate`.
class RemoteConfig : public Tracked {
 public:
  virtual void SetSettings(const RemoteConfigSettings& settings) = 0;
  /// Asks the server, unless the fetched values are younger than `cacheAge`.
  virtual Task<> Fetch(std::chrono::milliseconds cacheAge) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  /// Why the last fetch or look for changes failed, in one line of bounded length that names the
  /// address and the cause; empty when it succeeded.
  virtual const std::string& LastError() const = 0;
  virtual void Activate() = 0;

  /// In order. They share the values that they come from, which the next `Activate` may drop.
  virtual std::shared_ptr<const std::vector<std::string>> Keys() const = 0;
  /// Empty for a key that the server does not have.
  virtual std::string GetString(std::string_view key) const = 0;

  /// Values have changed on the server and wait for `Activate`, or looking for changes has failed.
  Signal<RemoteConfigError> onConfigUpdate;
};

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  /// The result belongs to the running app.
  virtual std::unique_ptr<RemoteConfig> Open(RemoteConfigServer server) = 0;
};

}  // namespace sous
