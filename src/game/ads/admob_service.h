/*
 * Declares the service that keeps full-screen advertisements in stock and owns the way to the
 * banner. Three `Slot` members describe the full-screen formats as data, including which event to
 * raise and which method reloads them, so that loading, showing and restocking are written once
 * for all three. The identifiers and `UseRewardAd` are described for the settings reader, and
 * `Initialize` picks the set in use.
 */
#pragma once

#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/device/advertising.h"
#include "game/ads/ad_service.h"
#include "game/ads/banner_ad.h"

namespace sous {

/// Serves advertisements from the device's network, and keeps one of each format ready.
class AdmobService : public AdService {
 public:
  void Initialize() override;
  // Tells that the network is ready, not that an advertisement has been loaded.
  bool IsAvailable() const override { return Initialized; }
  void RequestAd() override;
  void ShowBanner() override;
  void HideBanner() override;
  void ResetBanner() override;
  void ShowInterstitialAd() override;
  void ShowRewardedInterstitialAd() override;
  void ShowRewardAd() override;
  // Stops only the short wait before an interstitial or rewarded show, after which that request
  // gets no show event. An advertisement already open is not closed.
  void CancelShow() override { showStep.Stop(); }

  // None of these loads while its format is held or on its way.
  void LoadInterstitialAd();
  void LoadRewardedAd();
  // Does nothing unless `UseRewardAd` is set, the reverse of `LoadInterstitialAd`.
  void LoadRewardedInterstitialAd();
  void LoadBannerAd();

  void OnLogShowAd(AdType type, bool success) const;
  void OnLogAdImpression(AdType type, bool success) const;
  // A member of its own so that the banner view's failure signal can be bound to it directly.
  void BannerAdLoadFailed() const { OnRequestBannerAdEvent.Invoke(false); }

  TemplateOf<BannerAd> BannerAdPrefab{"BannerAd", [](Node& node) { node.Add<BannerAd>(); }};
  // `Initialize` uses either the Android identifiers or the test ones for all four formats
  // together, never a mixture.
  std::string AndroidInterstitialAdUnitID;
  std::string AndroidInterstitialRewardAdUnitID;
  std::string AndroidRewardAdUnitID;
  std::string AndroidBannerAdUnitID;
  std::string iOSInterstitialAdUnitID;
  std::string iOSInterstitialRewardAdUnitID;
  std::string iOSRewardAdUnitID;
  std::string iOSBannerAdUnitID;
  std::string testInterstitialAdUnitID;
  std::string testInterstitialRewardAdUnitID;
  std::string testRewardAdUnitID;
  std::string testBannerAdUnitID;
  /// Interstitial requests are served by the rewarded advertisement.
  bool UseRewardAd = false;

  // The identifiers in use, chosen by `Initialize`.
  std::string InterstitialAdUnitID;
  std::string InterstitialRewardAdUnitID;
  std::string RewardAdUnitID;
  std::string BannerAdUnitID;

 private:
  /// The stock of one full-screen format.
  struct Slot {
    // Selects the show and impression events, while `format` is what the network is asked for.
    AdType type;
    AdFormat format;
    // Raised after each load with whether an advertisement arrived.
    Signal<bool> AdService::* requestEvent;
    // Reloading goes through the format's public method, so the `UseRewardAd` condition there also
    // holds for a restock.
    void (AdmobService::*load)();
    // Null while nothing is held. It remains set while the advertisement is open and is dropped
    // when that closes or fails.
    std::shared_ptr<FullScreenAd> ad;
    // True from the request until its callback, which keeps a second request from starting
    // meanwhile.
    bool isLoading = false;
  };
  using SlotOf = Slot AdmobService::*;

  void Load(Slot& slot, const std::string& unitId, const AdRequest& request);
  void RegisterHandlers(Slot& slot);
  /// Drops what is held and loads the next.
  void Restock(Slot& slot);
  Task<> ShowSoon(SlotOf member);
  void Show(Slot& slot);
  void OnRewardEarned(AdType type) const;

  // Empty until the first `LoadBannerAd`, so the banner methods check it.
  Ref<BannerAd> bannerAd;
  // The values follow the declaration order of `Slot`, so reordering its members means reordering
  // all three initializers. The final braces are the empty `ad`.
  Slot _interstitialAd{AdType::Interstial,
                       AdFormat::Interstitial,
                       &AdService::OnRequestInterstitialAdEvent,
                       &AdmobService::LoadInterstitialAd,
                       {}};
  Slot _rewardedInterstitialAd{AdType::InterstialReward,
                               AdFormat::RewardedInterstitial,
                               &AdService::OnRequestInterstitialRewardAdEvent,
                               &AdmobService::LoadRewardedInterstitialAd,
                               {}};
  Slot _rewardedAd{AdType::Reward,
                   AdFormat::Rewarded,
                   &AdService::OnRequestRewardAdEvent,
                   &AdmobService::LoadRewardedAd,
                   {}};
  AdRequest interstitialRequest;
  AdRequest rewardRequest;
  AdRequest interstitialRewardRequest;
  // The latest delayed show. Interstitial and rewarded requests share it, so `CancelShow` reaches
  // whichever was asked for last.
  TaskHandle showStep;
  // Shared by all formats: while one advertisement is open, a show of any other is answered with
  // failure.
  bool adIsOpen = false;
};
// The identifiers in use are left out, since `Initialize` overwrites them.
BOOST_DESCRIBE_STRUCT(AdmobService, (),
                      (AndroidInterstitialAdUnitID, AndroidInterstitialRewardAdUnitID,
                       AndroidRewardAdUnitID, AndroidBannerAdUnitID, iOSInterstitialAdUnitID,
                       iOSInterstitialRewardAdUnitID, iOSRewardAdUnitID, iOSBannerAdUnitID,
                       testInterstitialAdUnitID, testInterstitialRewardAdUnitID, testRewardAdUnitID,
                       testBannerAdUnitID, UseRewardAd))

}  // namespace sous
