/*
 * Decides when an advertisement break is due and when the banner is replaced. The lengths, timers
 * and due flag sit in one application-wide `Countdowns`, which the static methods share, while the
 * `AdFlow` component ticks the timers once per update. `OnLoadAdSetting` reads the lengths from
 * the records and then starts both countdowns. `CheckAdBreak` is the gate that callers pass
 * through: it either opens the break popup with their callback or runs the callback directly.
 */
#include "game/ads/ad_flow.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/countdown_timer.h"
#include "engine/core/game_time.h"
#include "game/ads/ad_factory.h"
#include "game/analytics/analytic_event_key.h"
#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/common/calendar.h"
#include "game/common/saturate.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {
namespace {

/// Not far beyond this, a frame's time is lost in the rounding and a countdown stands still.
constexpr float kLongestCountdown = 12 * 60 * 60;

// The session fields are lengths in seconds. The timers stay empty until their first start, so
// users of them check before ticking or stopping.
struct Countdowns {
  float InterstialAdTimeSession = 0;
  float BannerAdTimeSession = 0;
  std::optional<CountdownTimer> InterstialCountTimer;
  std::optional<CountdownTimer> BannerCountTimer;
  bool _canShowInterstialAd = false;
  bool IsInitialized = false;
};

Countdowns& State() { return AppState<Countdowns>(); }

// A positive carried-over time wins over the configured one, and the result is held between 0 and
// 43200 seconds. For example, 45 carried over with 120 configured gives 45, 0 with 120 gives 120,
// and 0 with 100000 gives 43200.
float SessionLength(float carriedOver, int configured) {
  return std::clamp(carriedOver > 0 ? carriedOver : static_cast<float>(configured), 0.0f,
                    kLongestCountdown);
}

float InterstitialSessionLength() {
  if (!DBController::HasInstance()) return AdFlow::InterstialAdTime;
  return SessionLength(AdSessionTimeStore::InterstialAdSessionTime(),
                       RemoteRecord().adBreakConfig.AdBreakTime);
}

float BannerSessionLength() {
  if (!DBController::HasInstance()) return AdFlow::BannerAdTime;
  const float length = SessionLength(AdSessionTimeStore::BannerAdSessionTime(),
                                     RemoteRecord().adBreakConfig.BannerAdTime);
  // A banner that is replaced in every frame would never load.
  return length > 0 ? length : AdFlow::BannerAdTime;
}

// The expiry handler is attached only when the timer is created. Later starts reuse the timer, so
// handlers do not pile up, but a different `onExpiry` passed then is ignored.
void StartCountdown(std::optional<CountdownTimer>& timer, float seconds, void (*onExpiry)()) {
  if (!timer) timer.emplace(seconds).onStop.Add(onExpiry);
  timer->Restart(seconds);
}

void StoreInterstitialStart(DateTime start) {
  if (DBController::HasInstance()) RemoteRecord().SaveInterstialAdSessionTime(start);
}

// This countdown does not restart itself. Once it expires the flag stays set, and the stored start
// stays unset, until the next start clears the one and writes the other.
void StartInterstitialCountdown() {
  StoreInterstitialStart(UtcNow());
  State()._canShowInterstialAd = false;
  StartCountdown(State().InterstialCountTimer, State().InterstialAdTimeSession, [] {
    State()._canShowInterstialAd = true;
    StoreInterstitialStart(AdSessionTimeStore::kUnset);
  });
}

void StartBannerCountdown() {
  StartCountdown(State().BannerCountTimer, State().BannerAdTimeSession, [] {
    // A banner that may not show is not replaced, nor asked for.
    if (AdFactory::CanShowBannerAd()) AdFactory::ResetBannerTimer();
    // Restarting on every expiry keeps the check alive while banners are barred, so they are
    // replaced again once allowed.
    StartBannerCountdown();
  });
}

// The count is raised before it is logged, so the event carries the number of the break now
// opening. The callback goes to the popup and is not run here.
void OpenBreak(const Action& callback) {
  FirebaseConfigDB& record = RemoteRecord();
  AddSaturating(record.TotalAdBreak);
  record.Save();

  AudioController::PlaySFX(SFXAudioType::OpenPopup);
  AnalyticManager::LogEvent(AnalyticEventKey::AdBreak, std::to_string(record.TotalAdBreak));
  GameplayPopupHandler::Instance()->ShowPopupType(PopupType::AdBreakPopup, {}, callback);
}

}  // namespace

void AdFlow::Initialized() {
  State().InterstialAdTimeSession = InterstialAdTime;
  OnLoadAdSetting();
}

bool AdFlow::IsInitialized() { return State().IsInitialized; }

// The lengths have to be set before the countdowns start, since both starts read them from the
// state. Calling this again drops an interstitial that was already due by time.
void AdFlow::OnLoadAdSetting() {
  State().InterstialAdTimeSession = InterstitialSessionLength();
  State().BannerAdTimeSession = BannerSessionLength();
  State().IsInitialized = true;
  StartInterstitialCountdown();
  StartBannerCountdown();
}

void AdFlow::OnLoadAdEventConfig(std::string_view json) {
  // An empty text leaves the stored settings alone, yet the countdowns still restart. Saving comes
  // first because the new lengths are read back from the record.
  if (!json.empty()) RemoteRecord().SaveAdBreakSettingConfig(json);
  OnLoadAdSetting();
}

bool AdFlow::AreAdsAllowed() {
  return !ShopRecord().IsRemovedAd() && !TutorialManager::IsRunningTutorial();
}

bool AdFlow::CanShowInterstialAd() {
  if (ShopRecord().IsRemovedAd()) return false;
  const FirebaseConfigDB& record = RemoteRecord();
  switch (record.adBreakConfig.adBreakType) {
    case AdBreakType::Time: return State()._canShowInterstialAd;
    // Here `AdBreakTime` counts games instead of seconds: at 3, a total of 2 games is refused and
    // 3 is enough.
    case AdBreakType::TotalGame: return record.AdTotalGame >= record.adBreakConfig.AdBreakTime;
    case AdBreakType::None: break;
  }
  return false;
}

bool AdFlow::IsActiveAdBreak() {
  return Instance()->ActiveAdBreak && RemoteRecord().adBreakConfig.isActive();
}

void AdFlow::CheckAdBreak(const Action& callback) {
  if (IsActiveAdBreak()) {
    if (!IsInitialized()) {
      // The first check only starts the countdowns, so that caller goes on without a break.
      OnLoadAdSetting();
    } else if (CanShowInterstialAd()) {
      OpenBreak(callback);
      // Without this return the callback would run at once as well as being handed to the popup.
      return;
    }
  }
  callback();
}

void AdFlow::StopAdServices(const std::any& /*argument*/) {
  AdFactory::StopAdServices();
  // The banner's timer keeps running, but its expiry asks `CanShowBannerAd` before replacing
  // anything.
  if (auto& timer = State().InterstialCountTimer) timer->Stop();
}

void AdFlow::OnEnable() { EventDispatcher::Register(EventId::StopAdServices, stopListener); }

void AdFlow::OnDisable() { EventDispatcher::RemoveCallback(EventId::StopAdServices, stopListener); }

void AdFlow::OnUpdate() {
  if (auto& timer = State().InterstialCountTimer) timer->Tick(Time().delta);
  if (auto& timer = State().BannerCountTimer) timer->Tick(Time().delta);
}

}  // namespace sous
