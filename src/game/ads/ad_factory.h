#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/ads/ad_service.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(VideoAdType, InterstialAd, InterstialRewardAd, RewardAd)

/// The game's one way to an advertisement. Every request gets exactly one answer; one that is still
/// waiting when the next is made has failed.
class AdFactory : public VelmDB::Singleton<AdFactory> {
 public:
  AdFactory() { dontDestroyOnLoad = true; }

  /// Once the stored records are ready.
  static void Initialize();
  static bool Initialized();
  /// None without a service.
  static std::optional<bool> IsAvailable();
  /// Only the first call does anything: the service restocks by itself.
  static void LoadAd();

  /// A rewarded advertisement, which is never refused. `completeCB` runs a frame after it has
  /// opened, or `failCB` a frame after it has failed to.
  static void ShowAdForGift(Action completeCB, Action failCB);

  static bool CanShowInterstialAd();
  /// An advertisement of `videoAdType`, when one is due. `cb` runs whether it is shown, refused or
  /// fails, and may run before this returns.
  static void ShowVideoAd(Action cb);
  static void ShowInterstitialAd(Action cb);
  static void ShowInterstitialRewardAd(Action cb);
  static void ShowRewardAd(Action cb);

  static bool CanShowBannerAd();
  static void ShowBanner();
  static void HideBanner();
  static void ResetBannerTimer();
  /// Hides the banner when the advertisements have been removed.
  static void StopAdServices();

  // Each ends the waiting request, if any, and runs that callback of it in the next frame.
  static void PerformCallback();
  static void PerformFailedCallback();

  // The listeners of the service's events.
  static void OnRequestBannerEvent(bool success);
  static void OnRequestInterstialEvent(bool success);
  static void OnRequestRewardEvent(bool success);
  static void OnRequestInterstialRewardEvent(bool success);
  static void OnShowBannerAdEvent(bool success);
  static void OnShowInterstitialAdEvent(bool success);
  static void OnShowRewardAdEvent(bool success);
  static void OnShowInterstitialRewardAdEvent(bool success);
  static void OnImpressionBannerAdEvent(bool success);
  static void OnImpressionInterstitialAdEvent(bool success);
  static void OnImpressionRewardAdEvent(bool success);
  static void OnImpressionInterstitialRewardAdEvent(bool success);

  static void OnInterstitialAdReward();
  /// No revenue is reported.
  static void LogAdPaid() {}

  std::vector<std::shared_ptr<AdService>> ListAdService;
  VideoAdType videoAdType = VideoAdType::InterstialAd;
  bool UseTestAd = false;

 private:
  static void AddRelays(AdService& service);
  static void OnInterstitialAdEvent(bool success);
  static void OnRewardAdEvent(bool success);
  static void OnInterstitialAdFailed();
  static void OnRewardAdFailed();
};

}  // namespace sous
