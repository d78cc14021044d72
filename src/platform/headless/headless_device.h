#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/ads/house_advertising.h"
#include "platform/headless/headless_parts.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/recorded_analytics.h"
#include "platform/headless/recorded_sound.h"
#include "platform/net/curl_http.h"
#include "platform/net/http_remote_config.h"
#include "platform/store/memory_store.h"

namespace sous {

struct HeadlessOptions {
  /// None for those that belong to the running program.
  std::optional<std::filesystem::path> assetFolder;
  /// Holds the settings and tables; none for the asset folder.
  std::optional<std::filesystem::path> contentFolder;
  /// Holds `prefs.db`; none for a store in memory.
  std::optional<std::filesystem::path> dataFolder;
  std::uint64_t seed = 1;
  Vec2i screenSize{540, 960};
  DateTime utc = std::chrono::sys_days(std::chrono::March / 1 / 2027) + std::chrono::hours(10);
  /// A tool that times real frames takes `RealTime`.
  CurlHttp::Pace httpPace = CurlHttp::Pace::VirtualTime;
};

/// A device without display, speaker or real time: the same seed and input give the same run.
class HeadlessDevice {
 public:
  explicit HeadlessDevice(const HeadlessOptions& options);

  Device Parts();

  AssetLibrary& assets;
  CapturedLog log;
  HeadlessScreen screen;
  ScriptedInput input;
  RecordedSound sound;
  CountingHaptics haptics;
  ReplaceableContent content;
  VirtualClock clock;
  SeededEntropy entropy;
  CurlHttp http;
  RecordedAnalytics analytics;
  HouseAdvertising ads;
  HttpRemoteConfigService remoteConfig;

 private:
  // Between the log that it writes to and the reference to it.
  std::unique_ptr<MemoryStore> ownedStore;

 public:
  MemoryStore& store = *ownedStore;
};

}  // namespace sous
