#pragma once

#include <filesystem>

#include "platform/ads/house_advertising.h"
#include "platform/assets/folder_content.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/rumble.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/system_parts.h"
#include "platform/desktop/window_screen.h"
#include "platform/event_file.h"
#include "platform/net/curl_http.h"
#include "platform/net/http_remote_config.h"
#include "platform/store/sqlite_store.h"

namespace sous {

/// The machine that a player sits at.
class DesktopDevice {
 public:
  /// Throws `FatalError` when the game cannot run here.
  DesktopDevice(const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder);

  Device Parts();
  WindowScreen& GetScreen() { return screen; }
  /// Hands SDL's waiting events to the parts. False once the player has closed the window.
  bool PumpEvents();

 private:
  ConsoleLog log;
  SystemClock clock;
  AssetLibrary assets;
  FolderContent content;
  // Before the screen, so that a second copy of the game never opens a window.
  SqliteStore store;
  WindowScreen screen;
  SdlInput input;
  MixerSound sound;
  Rumble rumble;
  SystemEntropy entropy;
  CurlHttp http{CurlHttp::Pace::RealTime};
  EventFile analytics;
  HouseAdvertising ads;
  HttpRemoteConfigService remoteConfig;
};

}  // namespace sous
