#pragma once

#include <string_view>

#include "engine/scene/singleton.h"
#include "game/common/event_dispatcher.h"

namespace sous {

/// The rules of the advertisement break, and the countdowns to the next interstitial and the next
/// banner. It lives for the whole run.
class AdFlow : public SceneSingleton<AdFlow> {
 public:
  // The countdowns' lengths while there is no record to give them.
  static constexpr float InterstialAdTime = 120;
  static constexpr float BannerAdTime = 30;

  static void Initialized();
  static bool IsInitialized();
  /// Starts both countdowns afresh with the stored lengths.
  static void OnLoadAdSetting();
  /// Stores remote break settings, given as JSON, and starts the countdowns afresh.
  static void OnLoadAdEventConfig(std::string_view json);

  /// The advertisements have not been removed, and no tutorial is running.
  static bool AreAdsAllowed();
  /// An interstitial is due.
  static bool CanShowInterstialAd();
  static bool CanShowBannerAd() { return AreAdsAllowed(); }
  static bool IsActiveAdBreak();

  /// Runs `callback` after the break when one is due, and otherwise at once.
  static void CheckAdBreak(const Action& callback);

  void StopAdServices(const std::any& argument);

  bool ActiveAdBreak = true;

 private:
  void OnInstanceCreated() override { GetNode().KeepAcrossScenes(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  EventCallback stopListener{this, &AdFlow::StopAdServices};
};

}  // namespace sous
