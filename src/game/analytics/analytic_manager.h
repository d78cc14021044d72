#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/analytics/analytic_event_key.h"
#include "game/analytics/analytic_service.h"

namespace sous {

/// The one way to log an analytics event. Nothing is held back: an event is dropped while
/// analytics is off or has no service. An `action` that is given becomes `EventCallBack`.
class AnalyticManager : public VelmDB::Singleton<AnalyticManager> {
 public:
  struct QueuedEvent {
    std::string name;
    std::vector<std::string> values;
  };
  /// In the order in which the names first came.
  using EventQueue = std::deque<QueuedEvent>;

  AnalyticManager() { dontDestroyOnLoad = true; }

  /// Fills the fields from `settings/`; a flaw is a `FatalError`.
  void LoadAssets();

  /// Starts the first active service.
  static void Initialize();
  /// The service is ready, or analytics is off. This may never come true.
  static bool Initialized();
  static Ref<AnalyticService> CurrentService();
  /// Runs whenever the service confirms an event.
  static const Action& EventCallBack();

  static void LogEvent(std::string_view eventName, std::string_view data,
                       const Action& action = {});
  /// Only the first time for each name on this install.
  static void LogEventOnce(std::string_view eventName, std::string_view data,
                           const Action& action = {});
  /// Only the first time for each name on this UTC day.
  static void LogEventOnceDaily(std::string_view eventName, std::string_view data,
                                const Action& action = {});
  static void LogEvents(std::string_view eventName, std::span<const std::string> data,
                        const Action& action = {});
  /// A flag as the value of an event.
  static std::string_view FlagText(bool flag) { return flag ? "True" : "False"; }

  // Two queues, which gather the values of each name until they are sent as one event.
  static void AddStartEvent(std::string_view eventName, std::string_view value);
  static void AddEndEvent(std::string_view eventName, std::string_view value);
  static void LogStartEvents();
  static void LogEndEvents();
  static const EventQueue& DictStartEvents();
  static const EventQueue& DictEndEvents();

  static void LogClaimQuest(std::string_view questName);
  static void LogTutorialStep(int step);
  static void LogTutorialCompleted();
  static void LogGameLogin();
  static void LogUserRetention();

  // Sent at once.
  static void LogRequestRewardAd(bool success);
  static void LogRequestIntertialRewardAd(bool success);
  static void LogShowRewardAd(bool success);
  static void LogShowInterstitialRewardAd(bool success);
  static void LogRewardAdImpression();
  static void LogInterstitialRewardAdImpression();

  // Queued until `LogEndEvents`.
  static void LogRequestBannerAd(bool success);
  static void LogRequestIntertialAd(bool success);
  static void LogShowBannerAd(bool success);
  static void LogShowInterstitialAd(bool success);
  static void LogBannerAdImpression();
  static void LogInterstitialAdImpression();

  /// Queued until `LogStartEvents`.
  static void LogAdPaidEvent(double value, std::string_view currencyCode);

  std::vector<std::shared_ptr<AnalyticService>> ListAnalyticServices;
  bool IsActiveAnalytic = false;

 private:
  static bool IsOn();
};

}  // namespace sous
