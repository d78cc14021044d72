/*
 * Loads, shows and replaces full-screen advertisements and hands banner work to `BannerAd`. Each
 * full-screen format has a `Slot` that goes round a cycle: `Load` fills it, `Show` opens what it
 * holds, and closing or failing leads to `Restock`, which empties it and loads again. Results
 * leave through the signals inherited from `AdService`. `Initialize` has to come before any load,
 * because it picks the unit identifiers, and shows are answered with failure until the network has
 * reported ready.
 */
#include "game/ads/admob_service.h"

#include <utility>

#include "engine/device/device.h"
#include "game/ads/ad_factory.h"

namespace sous {
namespace {

/// What a show gives a last-moment load to arrive in.
constexpr float kShowDelay = 0.05f;

}  // namespace

void AdmobService::Initialize() {
  if (Initialized) return;
  const bool test = AdFactory::Instance()->UseTestAd;
  InterstitialAdUnitID = test ? testInterstitialAdUnitID : AndroidInterstitialAdUnitID;
  InterstitialRewardAdUnitID =
      test ? testInterstitialRewardAdUnitID : AndroidInterstitialRewardAdUnitID;
  RewardAdUnitID = test ? testRewardAdUnitID : AndroidRewardAdUnitID;
  BannerAdUnitID = test ? testBannerAdUnitID : AndroidBannerAdUnitID;

  Advertising& network = CurrentDevice().advertising;
  // `Initialized` turns true only in this callback, so `IsAvailable` may still be false after
  // `Initialize` has returned.
  network.Initialize({this, [this] {
                        Initialized = true;
                        LogInfo("Ad Initialized");
                      }});
  network.SetMaxContentRating(AdContentRating::G);
}

// The rewarded interstitial is left out; its first load comes from `ShowRewardedInterstitialAd`.
void AdmobService::RequestAd() {
  LoadInterstitialAd();
  LoadRewardedAd();
  LoadBannerAd();
}

void AdmobService::ShowBanner() {
  if (bannerAd) bannerAd->Show();
  OnLogShowAd(AdType::Banner, true);
}

void AdmobService::HideBanner() {
  if (bannerAd) bannerAd->Hide();
}

void AdmobService::ResetBanner() {
  if (bannerAd) bannerAd->Reset();
}

void AdmobService::ShowInterstitialAd() {
  // With `UseRewardAd` the slot's type is `Reward`, so the answer arrives as a reward show event
  // and not as an interstitial one.
  showStep = ShowSoon(UseRewardAd ? &AdmobService::_rewardedAd : &AdmobService::_interstitialAd)
                 .Detach(*this);
}

void AdmobService::ShowRewardAd() { showStep = ShowSoon(&AdmobService::_rewardedAd).Detach(*this); }

// Shows at once, without the delay of the other two. With an empty slot the request fails, and the
// load that follows prepares for a later one.
void AdmobService::ShowRewardedInterstitialAd() {
  Show(_rewardedInterstitialAd);
  LoadRewardedInterstitialAd();
}

void AdmobService::LoadInterstitialAd() {
  if (!UseRewardAd) Load(_interstitialAd, InterstitialAdUnitID, interstitialRequest);
}

void AdmobService::LoadRewardedAd() { Load(_rewardedAd, RewardAdUnitID, rewardRequest); }

void AdmobService::LoadRewardedInterstitialAd() {
  if (!UseRewardAd) return;
  Load(_rewardedInterstitialAd, InterstitialRewardAdUnitID, interstitialRewardRequest);
}

void AdmobService::LoadBannerAd() {
  if (!bannerAd) bannerAd = BannerAdPrefab.Instantiate(AdFactory::Instance()->GetNode());
  bannerAd->LoadBanner(*this);
}

void AdmobService::OnLogShowAd(AdType type, bool success) const {
  switch (type) {
    case AdType::Banner: OnShowBannerAdEvent.Invoke(success); break;
    case AdType::Interstial: OnShowInterstitialAdEvent.Invoke(success); break;
    case AdType::Reward: OnShowRewardAdEvent.Invoke(success); break;
    case AdType::InterstialReward: OnShowInterstitialRewardAdEvent.Invoke(success); break;
  }
}

void AdmobService::OnLogAdImpression(AdType type, bool success) const {
  switch (type) {
    case AdType::Banner: OnImpressionBannerAdEvent.Invoke(success); break;
    case AdType::Interstial: OnImpressionInterstitialAdEvent.Invoke(success); break;
    case AdType::Reward: OnImpressionRewardAdEvent.Invoke(success); break;
    case AdType::InterstialReward: OnImpressionInterstitialRewardAdEvent.Invoke(success); break;
  }
}

void AdmobService::Load(Slot& slot, const std::string& unitId, const AdRequest& request) {
  // `std::exchange` tests and sets the loading flag in one step. A held advertisement ends the
  // condition before that, which leaves the flag false.
  if (slot.ad || std::exchange(slot.isLoading, true)) return;
  // A null advertisement means the load failed. The flag is cleared before the event is raised, so
  // a listener may start another load; nothing here retries by itself.
  const auto hold = [this, &slot](std::shared_ptr<FullScreenAd> ad) {
    slot.isLoading = false;
    slot.ad = std::move(ad);
    if (slot.ad) RegisterHandlers(slot);
    (this->*slot.requestEvent).Invoke(slot.ad != nullptr);
  };
  CurrentDevice().advertising.Load(slot.format, unitId, request, {this, hold});
}

// Must run for each newly loaded advertisement, as the handlers belong to that object and go with
// it. Closing raises no show event, while a failure restocks first, so the next load has been
// asked for before listeners hear of it.
void AdmobService::RegisterHandlers(Slot& slot) {
  slot.ad->onOpened.Add({this, [this, &slot] {
                           adIsOpen = true;
                           OnLogShowAd(slot.type, true);
                         }});
  slot.ad->onClosed.Add({this, [this, &slot] {
                           adIsOpen = false;
                           Restock(slot);
                         }});
  slot.ad->onFailed.Add({this, [this, &slot] {
                           Restock(slot);
                           OnLogShowAd(slot.type, false);
                         }});
  if (slot.type == AdType::Interstial) {
    slot.ad->onImpressionRecorded.Add(
        {this, [this] { OnLogAdImpression(AdType::Interstial, true); }});
  }
}

void AdmobService::Restock(Slot& slot) {
  // The slot is emptied first because `Load` returns at once while something is held. A load
  // already on its way is not doubled.
  slot.ad = nullptr;
  (this->*slot.load)();
}

Task<> AdmobService::ShowSoon(SlotOf member) {
  Slot& slot = this->*member;
  if (Initialized && !adIsOpen) {
    if (!slot.ad || !slot.ad->CanShow()) Restock(slot);
    co_await Seconds(kShowDelay);
  }
  Show(slot);
}

void AdmobService::Show(Slot& slot) {
  // A copy, since an advertisement that fails is dropped from within its own call.
  const std::shared_ptr<FullScreenAd> ad = slot.ad;
  if (Initialized && !adIsOpen && ad) {
    ad->Show({this, [this, type = slot.type] { OnRewardEarned(type); }});
  } else {
    // Keeps the promise that each show is answered, even if there was nothing to open.
    OnLogShowAd(slot.type, false);
  }
}

// A rewarded advertisement sends its second true as a show event. Other types raise an impression
// instead, so their show event is not repeated.
void AdmobService::OnRewardEarned(AdType type) const {
  if (type == AdType::Reward) {
    OnLogShowAd(type, true);
  } else {
    OnLogAdImpression(type, true);
  }
}

}  // namespace sous
