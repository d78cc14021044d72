#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "engine/device/clock.h"
#include "engine/device/content.h"
#include "engine/device/http.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/device/sound.h"
#include "engine/device/store.h"

namespace sous {

class Advertising;
class RemoteConfigService;

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void HeavyImpact() = 0;
};

/// Seeds every random generator of the app.
class Entropy {
 public:
  virtual ~Entropy() = default;
  virtual std::uint64_t NextSeed() = 0;
};

/// A part of the device that does its work on the main thread, a little in every frame.
class Polled {
 public:
  virtual ~Polled() = default;
  /// Called at the start of each frame, also while the app is suspended.
  virtual void Poll(float seconds) = 0;
};

/// All that the app knows of the machine it runs on. The parts outlive the app.
struct Device {
  Screen& screen;
  Input& input;
  Sound& sound;
  Haptics& haptics;
  Store& store;
  Content& content;
  Clock& clock;
  Entropy& entropy;
  Http& http;
  Analytics& analytics;
  Advertising& advertising;
  RemoteConfigService& remoteConfig;
  LogSink& log;
  std::vector<Polled*> polled;
  std::string operatingSystem;
};

/// The device of the running app.
const Device& CurrentDevice();

}  // namespace sous
