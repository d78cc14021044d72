#pragma once

#include "engine/core/callback.h"
#include "engine/core/enums.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(AdType, Banner, Interstial, Reward, InterstialReward)

class IAdService : public Tracked {
 public:
  virtual void Initialize() = 0;
  virtual void RequestAd() = 0;
  virtual bool IsAvailable() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // Each of these is answered by a show event, whatever goes wrong.
  virtual void ShowInterstitialAd() = 0;
  virtual void ShowRewardAd() = 0;
  virtual void ShowRewardedInterstitialAd() = 0;
};

/// What `AdFactory` drives. Every event carries whether its step succeeded.
class AdService : public IAdService {
 public:
  void Initialize() override {}
  bool IsAvailable() const override { return false; }
  void RequestAd() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  virtual void ResetBanner() {}
  void ShowInterstitialAd() override {}
  void ShowRewardedInterstitialAd() override {}
  void ShowRewardAd() override {}
  /// Forgets a show that has been asked for and not yet answered.
  virtual void CancelShow() {}
  virtual bool IsActive() const { return true; }

  Signal<bool> OnRequestBannerAdEvent;
  Signal<bool> OnRequestRewardAdEvent;
  Signal<bool> OnRequestInterstitialAdEvent;
  Signal<bool> OnRequestInterstitialRewardAdEvent;
  Signal<bool> OnShowBannerAdEvent;
  /// True comes twice: when the advertisement opens and when its reward is earned.
  Signal<bool> OnShowRewardAdEvent;
  Signal<bool> OnShowInterstitialAdEvent;
  Signal<bool> OnShowInterstitialRewardAdEvent;
  Signal<bool> OnImpressionBannerAdEvent;
  Signal<bool> OnImpressionRewardAdEvent;
  Signal<bool> OnImpressionInterstitialAdEvent;
  Signal<bool> OnImpressionInterstitialRewardAdEvent;

 protected:
  /// The network has reported that it is ready.
  bool Initialized = false;
};

}  // namespace sous
