/*
 * Turns the events of an advertisement service into analytics records, and passes the results of
 * full-screen shows on to the waiting request. `AddRelays` connects each of the service's signals
 * to a static handler, which logs the success flag under a key of its own through `Report`. The
 * handlers for interstitial, rewarded and rewarded interstitial shows then hand the same flag to
 * `OnInterstitialAdEvent` or `OnRewardAdEvent`. Banner, request and impression events end with the
 * log entry.
 */
#include <string_view>

#include "game/ads/ad_factory.h"
#include "game/analytics/analytic_event_key.h"
#include "game/analytics/analytic_manager.h"

namespace sous {
namespace {

void Report(std::string_view eventName, bool success) {
  AnalyticManager::LogEvent(eventName, AnalyticManager::FlagText(success));
}

}  // namespace

// All signals and handlers take a single bool, so a crossed pair would still compile and merely
// log under the wrong key.
void AdFactory::AddRelays(AdService& service) {
  service.OnRequestBannerAdEvent.Add(OnRequestBannerEvent);
  service.OnRequestInterstitialAdEvent.Add(OnRequestInterstialEvent);
  service.OnRequestRewardAdEvent.Add(OnRequestRewardEvent);
  service.OnRequestInterstitialRewardAdEvent.Add(OnRequestInterstialRewardEvent);
  service.OnShowBannerAdEvent.Add(OnShowBannerAdEvent);
  service.OnShowInterstitialAdEvent.Add(OnShowInterstitialAdEvent);
  service.OnShowRewardAdEvent.Add(OnShowRewardAdEvent);
  service.OnShowInterstitialRewardAdEvent.Add(OnShowInterstitialRewardAdEvent);
  service.OnImpressionBannerAdEvent.Add(OnImpressionBannerAdEvent);
  service.OnImpressionInterstitialAdEvent.Add(OnImpressionInterstitialAdEvent);
  service.OnImpressionRewardAdEvent.Add(OnImpressionRewardAdEvent);
  service.OnImpressionInterstitialRewardAdEvent.Add(OnImpressionInterstitialRewardAdEvent);
}

void AdFactory::OnRequestBannerEvent(bool success) {
  Report(AnalyticEventKey::RequestBannerAd, success);
}

void AdFactory::OnRequestInterstialEvent(bool success) {
  Report(AnalyticEventKey::RequestInterstitialAd, success);
}

void AdFactory::OnRequestRewardEvent(bool success) {
  Report(AnalyticEventKey::RequestRewardAd, success);
}

void AdFactory::OnRequestInterstialRewardEvent(bool success) {
  Report(AnalyticEventKey::RequestInterstitialRewardAd, success);
}

// No request waits for a banner, so its result goes no further than the log.
void AdFactory::OnShowBannerAdEvent(bool success) {
  Report(AnalyticEventKey::ShowBannerAd, success);
}

void AdFactory::OnShowInterstitialAdEvent(bool success) {
  Report(AnalyticEventKey::ShowInterstitialAd, success);
  OnInterstitialAdEvent(success);
}

// With `AdmobService` a rewarded advertisement watched to its reward comes through here twice with
// true, at opening and at earning, and so logs two successful shows.
void AdFactory::OnShowRewardAdEvent(bool success) {
  Report(AnalyticEventKey::ShowRewardAd, success);
  OnRewardAdEvent(success);
}

// Shares the answer path of the rewarded format. `AdmobService` sends true here only at opening,
// since it raises the earned reward of this format as an impression.
void AdFactory::OnShowInterstitialRewardAdEvent(bool success) {
  Report(AnalyticEventKey::ShowInterstitialRewardAd, success);
  OnRewardAdEvent(success);
}

void AdFactory::OnImpressionBannerAdEvent(bool success) {
  Report(AnalyticEventKey::BannerAdImpression, success);
}

void AdFactory::OnImpressionInterstitialAdEvent(bool success) {
  Report(AnalyticEventKey::InterstitialAdImpression, success);
}

void AdFactory::OnImpressionRewardAdEvent(bool success) {
  Report(AnalyticEventKey::RewardAdImpression, success);
}

// In `AdmobService` this event stands for an earned reward, not for an impression recorded by the
// network.
void AdFactory::OnImpressionInterstitialRewardAdEvent(bool success) {
  Report(AnalyticEventKey::InterstitialRewardAdImpression, success);
}

}  // namespace sous
