/*
 * Turns happenings in the game into event names and text values and passes them to the logging
 * methods of AnalyticManager. Tutorial events go through the once-per-install filter, reward ad
 * events go out at once, banner and interstitial events join the end queue, and paid revenue joins
 * the start queue. Login tracking also updates the stored record, where LoginDay decides what a
 * login reports.
 */
#include <string>

#include <fmt/core.h>

#include "engine/device/device.h"
#include "game/analytics/analytic_manager.h"
#include "game/common/calendar.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr std::string_view kImpression = "true";

}  // namespace

void AnalyticManager::LogClaimQuest(std::string_view questName) {
  LogEvent(AnalyticEventKey::ClaimQuest, questName);
}

void AnalyticManager::LogTutorialStep(int step) {
  // Step 3 gives the name TutorialStep_3 with the value 3. As the number is part of the name, the
  // filter treats each step as an event of its own.
  LogEventOnce(fmt::format("{}{}", AnalyticEventKey::TutorialStep, step), std::to_string(step));
}

void AnalyticManager::LogTutorialCompleted() {
  LogEventOnce(AnalyticEventKey::TutorialCompleted, std::to_string(UserRecord().BestScore()));
}

void AnalyticManager::LogGameLogin() {
  // Also guards the record: while analytics is off it is left alone here, so a LoginDay of 0 still
  // marks a first login later on.
  if (!IsOn()) return;
  // Reads LoginDay, so it comes before the branches that write to the same record.
  LogUserRetention();
  FirebaseConfigDB& record = RemoteRecord();
  if (record.LoginDay == 0) {
    LogEvent(AnalyticEventKey::LoginDate, ToLocalIsoText(LocalNow()));
    record.SetLoginDate();
  } else if (record.LoginDay != UtcToday().day) {
    record.ResetDailyEvent();
  } else {
    // Sends the count as it stood before this login is added.
    LogEvent(AnalyticEventKey::ReLoginTimes, std::to_string(record.ReLoginTimes));
    record.AddDailyReLoginTimes();
  }
}

void AnalyticManager::LogUserRetention() {
  const int loginDay = RemoteRecord().LoginDay;
  const int today = UtcToday().day;
  // Zero means that no login day is stored. A stored day that is today, or later because the clock
  // was set back, gives nothing to report. With LoginDay 100 and today 103 the value sent is 3.
  if (loginDay == 0 || loginDay >= today) return;
  LogEvent(AnalyticEventKey::RetentionDay, std::to_string(today - loginDay));
}

void AnalyticManager::LogRequestRewardAd(bool success) {
  LogEvent(AnalyticEventKey::RequestRewardAd, FlagText(success));
}

void AnalyticManager::LogRequestIntertialRewardAd(bool success) {
  LogEvent(AnalyticEventKey::RequestInterstitialRewardAd, FlagText(success));
}

void AnalyticManager::LogShowRewardAd(bool success) {
  LogEvent(AnalyticEventKey::ShowRewardAd, FlagText(success));
}

void AnalyticManager::LogShowInterstitialRewardAd(bool success) {
  LogEvent(AnalyticEventKey::ShowInterstitialRewardAd, FlagText(success));
}

void AnalyticManager::LogRewardAdImpression() {
  LogEvent(AnalyticEventKey::RewardAdImpression, kImpression);
}

void AnalyticManager::LogInterstitialRewardAdImpression() {
  LogEvent(AnalyticEventKey::InterstitialRewardAdImpression, kImpression);
}

void AnalyticManager::LogRequestBannerAd(bool success) {
  AddEndEvent(AnalyticEventKey::RequestBannerAd, FlagText(success));
}

void AnalyticManager::LogRequestIntertialAd(bool success) {
  AddEndEvent(AnalyticEventKey::RequestInterstitialAd, FlagText(success));
}

void AnalyticManager::LogShowBannerAd(bool success) {
  AddEndEvent(AnalyticEventKey::ShowBannerAd, FlagText(success));
}

void AnalyticManager::LogShowInterstitialAd(bool success) {
  AddEndEvent(AnalyticEventKey::ShowInterstitialAd, FlagText(success));
}

void AnalyticManager::LogBannerAdImpression() {
  AddEndEvent(AnalyticEventKey::BannerAdImpression, kImpression);
}

void AnalyticManager::LogInterstitialAdImpression() {
  AddEndEvent(AnalyticEventKey::InterstitialAdImpression, kImpression);
}

void AnalyticManager::LogAdPaidEvent(double value, std::string_view currencyCode) {
  // Payments queued before the next flush share one event, with one value each. Currency USD and
  // value 0.5 give a text that ends in _USD_0.5.
  AddStartEvent(AnalyticEventKey::AdmobAdPaidRevenue,
                fmt::format("{}_{}_{}", CurrentDevice().operatingSystem, currencyCode, value));
}

}  // namespace sous
