/*
 * Passes requests for advertisements to one active service and sees that callers get their answer.
 * At most one request waits in the app-wide `Front`: a new one first settles the old, is stored,
 * and then goes to the service or is answered at once when no advertisement may be shown. Results
 * come back through the event methods, which take the request out as they answer it, so a repeated
 * report finds nobody left to call.
 */
#include "game/ads/ad_factory.h"

#include <algorithm>
#include <utility>

#include "game/ads/ad_flow.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

struct Request {
  Action callBack;
  Action failedBack;
  bool isAdForGift = false;
};

struct Front {
  Ref<AdService> adService;
  std::optional<Request> waiting;
  bool initialized = false;
  bool bannerIsShowing = false;
};

Front& State() { return AppState<Front>(); }

/// A request without callbacks when none is waiting.
Request TakeRequest() { return std::exchange(State().waiting, std::nullopt).value_or(Request{}); }

// `answer` is taken by value, because the coroutine outlives the caller's temporary and a
// reference would dangle.
Task<> RunNextFrame(Action answer) {
  co_await NextFrame();
  answer();
}

/// Only a gift hears of a failure: any other caller just goes on.
void FailRequest() {
  if (State().waiting && State().waiting->isAdForGift) {
    AdFactory::PerformFailedCallback();
  } else {
    AdFactory::PerformCallback();
  }
}

void BeginRequest(Request request) {
  if (State().adService) State().adService->CancelShow();
  // Must come before the next line, which overwrites the waiting request; its caller would
  // otherwise never hear back.
  FailRequest();
  State().waiting = std::move(request);
}

void AskService(void (AdService::*show)()) {
  if (const Ref<AdService> service = State().adService) {
    (*service.*show)();
  } else {
    // With no service nothing would ever report back, so the request is answered here.
    AdFactory::PerformCallback();
  }
}

}  // namespace

void AdFactory::Initialize() {
  AdFlow::Initialized();
  const auto& services = Instance()->ListAdService;
  // The first active service in the list wins, and the others are not initialized.
  const auto active = std::ranges::find_if(services, &AdService::IsActive);
  if (active != services.end()) {
    AdService& service = **active;
    service.Initialize();
    AddRelays(service);
    // Set before `LoadAd`, which sends the first request to it.
    State().adService = service;
  }
  LoadAd();
}

bool AdFactory::Initialized() { return State().initialized; }

std::optional<bool> AdFactory::IsAvailable() {
  // Empty means that there is no service; false means that there is one with nothing to show.
  if (!State().adService) return std::nullopt;
  return State().adService->IsAvailable();
}

void AdFactory::LoadAd() {
  // `initialized` turns true here even without a service, so `ShowVideoAd` then takes the normal
  // path.
  if (std::exchange(State().initialized, true)) return;
  if (State().adService) State().adService->RequestAd();
}

void AdFactory::ShowAdForGift(Action completeCB, Action failCB) {
  // Unlike the other kinds, a gift doesn't ask `CanShowInterstialAd` first. The `true` marks it as
  // a gift, so that a failure reaches `failCB`.
  BeginRequest({std::move(completeCB), std::move(failCB), true});
  AskService(&AdService::ShowRewardAd);
}

bool AdFactory::CanShowInterstialAd() {
  return Initialized() && AdFlow::AreAdsAllowed() && AdFlow::CanShowInterstialAd();
}

void AdFactory::ShowVideoAd(Action cb) {
  if (!Initialized()) {
    // Runs at once and stores no request, so whatever is waiting stays as it is.
    cb();
    return;
  }
  switch (Instance()->videoAdType) {
    case VideoAdType::InterstialAd: ShowInterstitialAd(std::move(cb)); break;
    case VideoAdType::InterstialRewardAd: ShowInterstitialRewardAd(std::move(cb)); break;
    case VideoAdType::RewardAd: ShowRewardAd(std::move(cb)); break;
  }
}

void AdFactory::ShowInterstitialAd(Action cb) {
  BeginRequest({std::move(cb), {}});
  if (CanShowInterstialAd()) {
    AskService(&AdService::ShowInterstitialAd);
  } else {
    // Being refused counts as success: the caller's callback runs before this method returns.
    OnInterstitialAdEvent(true);
  }
}

void AdFactory::ShowInterstitialRewardAd(Action cb) {
  BeginRequest({std::move(cb), {}});
  if (CanShowInterstialAd()) {
    AskService(&AdService::ShowRewardedInterstitialAd);
  } else {
    OnShowInterstitialRewardAdEvent(true);
  }
}

void AdFactory::ShowRewardAd(Action cb) {
  BeginRequest({std::move(cb), {}});
  if (CanShowInterstialAd()) {
    AskService(&AdService::ShowRewardAd);
  } else {
    OnRewardAdEvent(true);
  }
}

bool AdFactory::CanShowBannerAd() { return Initialized() && AdFlow::CanShowBannerAd(); }

void AdFactory::ShowBanner() {
  // The order matters: a refused call must not set the flag, or a later allowed one would be taken
  // for a repeat.
  if (!CanShowBannerAd() || std::exchange(State().bannerIsShowing, true)) return;
  if (State().adService) State().adService->ShowBanner();
}

void AdFactory::HideBanner() {
  State().bannerIsShowing = false;
  if (State().adService) State().adService->HideBanner();
}

void AdFactory::ResetBannerTimer() {
  if (State().adService) State().adService->ResetBanner();
}

void AdFactory::StopAdServices() {
  // Hides the banner and nothing else; a waiting request stays.
  if (ShopRecord().IsRemovedAd()) HideBanner();
}

// `TakeRequest` runs right away and only the answer waits a frame, so a request begun in between
// is not taken by mistake.
void AdFactory::PerformCallback() { LaunchInApp(RunNextFrame(TakeRequest().callBack)); }

void AdFactory::PerformFailedCallback() { LaunchInApp(RunNextFrame(TakeRequest().failedBack)); }

void AdFactory::OnInterstitialAdReward() {
  PerformCallback();
  LoadAd();
}

void AdFactory::OnInterstitialAdEvent(bool success) {
  if (success) {
    // The request has left `State()` before its callback runs, so the callback can begin another
    // one.
    RunGuarded(TakeRequest().callBack);
    AdFlow::OnLoadAdSetting();
  } else {
    OnInterstitialAdFailed();
  }
  LoadAd();
}

void AdFactory::OnRewardAdEvent(bool success) {
  if (!success) {
    OnRewardAdFailed();
  } else if (State().waiting) {  // The second report of an advertisement finds none.
    PerformCallback();
    QuestHandler::AddTotalWatchRewardAd();
  }
}

void AdFactory::OnInterstitialAdFailed() { FailRequest(); }

void AdFactory::OnRewardAdFailed() { FailRequest(); }

}  // namespace sous
