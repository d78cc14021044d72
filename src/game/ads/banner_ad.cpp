/*
 * Creates the banner view, shows it when the rules of `AdFlow` and the current scene permit, and
 * replaces it on request. A loaded view waits in `OnBannerAdLoaded` until it may appear, and scene
 * changes hide it and decide anew. `isShowing` follows the view so that it is not shown twice in a
 * row.
 */
#include "game/ads/banner_ad.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "game/ads/ad_flow.h"
#include "game/ads/admob_service.h"
#include "game/common/game_scenes.h"
#include "game/common/utility_manager.h"
#include "game/ui/theme.h"

namespace sous {
namespace {

constexpr float kRecheckInterval = 1;

}  // namespace

void BannerAd::LoadBanner(AdmobService& service) {
  admobService = service;
  if (_bannerView) return;
  // True marks the start of a request, not its success; a load that fails raises false afterwards.
  service.OnRequestBannerAdEvent.Invoke(true);

  _bannerView =
      CurrentDevice().advertising.CreateBanner(service.BannerAdUnitID, theme::order::kBanner);
  // Owned by the view, so that the waits of replaced views do not pile up.
  _bannerView->onLoaded.Add({this, [this] { OnBannerAdLoaded().Detach(*_bannerView); }});
  _bannerView->onLoadFailed.Add({&service, &AdmobService::BannerAdLoadFailed});
  _bannerView->onImpressionRecorded.Add(
      {&service, [&service] { service.OnLogAdImpression(AdType::Banner, true); }});
  // Loading comes last, so the handlers are in place before any result can arrive.
  _bannerView->Load(bannerRequest);
}

void BannerAd::Show() {
  if (!AdFlow::CanShowBannerAd()) {
    Hide();
    return;
  }
  if (_bannerView && !isShowing) _bannerView->Show();
  isShowing = true;
}

void BannerAd::Hide() {
  if (_bannerView) _bannerView->Hide();
  isShowing = false;
}

void BannerAd::Reset() {
  // The old view has to go first, because `LoadBanner` returns early while one exists.
  DestroyView();
  if (admobService) LoadBanner(*admobService);
}

Task<> BannerAd::OnBannerAdLoaded() {
  while (!AdFlow::CanShowBannerAd() || UtilityManager::IsCurrentScene(kFirstSceneName)) {
    // Repeated on each check, once a second, so the banner stays hidden for as long as it is
    // barred or the first scene is current.
    Hide();
    co_await Seconds(kRecheckInterval);
  }
  Show();
}

void BannerAd::OnSceneChange(const std::string& /*previous*/, const std::string& next) {
  // Also clears `isShowing`; otherwise the `Show` below would take the banner for visible and
  // leave it hidden.
  Hide();
  if (next == kFirstSceneName) return;
  if (!_bannerView && admobService) {
    LoadBanner(*admobService);
  } else {
    Show();
  }
}

void BannerAd::OnEnable() { World::Current().activeSceneChanged.Add(sceneListener); }

void BannerAd::OnDisable() { World::Current().activeSceneChanged.Remove(sceneListener); }

void BannerAd::DestroyView() {
  _bannerView = nullptr;
  isShowing = false;
}

}  // namespace sous
