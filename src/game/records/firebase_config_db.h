#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/device/clock.h"
#include "game/records/remote_values.h"

namespace sous {

/// Keys of `FirebaseConfigDB::ListDailyEvent`.
struct FirebaseDataKey {
  static constexpr std::string_view ReLoginTimes = "ReLoginTimes";
  static constexpr std::string_view RetentionDay = "RetentionDay";
  static constexpr std::string_view ReplayTimes = "ReplayTimes";
};

struct DailyEvent {
  std::string Key;
  int Value = 0;
  /// The UTC day of the month that `Value` counts.
  int Day = 0;
};
BOOST_DESCRIBE_STRUCT(DailyEvent, (), (Key, Value, Day))

/// When the advertisement countdowns were started.
struct AdSessionTimeStore {
  /// The earliest time there is, the start of the year 1: no countdown is running.
  static constexpr DateTime kUnset = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

  std::string InterstialSessionDateTime;
  std::string BannerSessionDateTime;

  void SetInterstialAdSessionTime(DateTime start);
  void SetBannerAdSessionTime(DateTime start);
  /// The seconds carried over from an earlier run: none, so that every countdown starts full.
  static float InterstialAdSessionTime() { return 0; }
  static float BannerAdSessionTime() { return 0; }
};
BOOST_DESCRIBE_STRUCT(AdSessionTimeStore, (), (InterstialSessionDateTime, BannerSessionDateTime))

/// The remotely configured values, and the bookkeeping of advertisements and analytics.
struct FirebaseConfigDB {
  /// The events that are sent once per install and have been.
  std::deque<std::string> ListKeyOnce;
  std::deque<DailyEvent> ListDailyEvent;
  AdSessionTimeStore adSessionTimeStore;
  AdBreakConfig adBreakConfig;
  ActiveGameConfig activeGameConfig;
  FirebaseGameConfig firebaseGameConfig;
  /// Local time.
  std::string InfiniteTimerDate;
  /// Local time of the first login.
  std::string LoginDate;
  /// A day of the month; 0 before the first login.
  int LoginDay = 0;
  int ReLoginTimes = 0;
  /// Games started towards the next advertisement break.
  int AdTotalGame = 0;
  int TotalAdBreak = 0;
  /// Uses of each booster per game; 0 or less for no limit.
  int LimitBoosterUsed = 3;

  /// One of the types of remote_values.h; none when the text does not parse as one.
  template <class Value>
  static std::optional<Value> GetConfig(std::string_view json);
  /// The remote rank thresholds, or none while they are not the active configuration.
  const std::vector<int>* GetFirebaseGameConfig() const;

  // These save. A remote text that does not parse leaves the old value.
  void SaveActiveGameConfig(std::string_view json);
  void SaveFirebaseGameConfig(std::string_view json);
  void SaveAdBreakSettingConfig(std::string_view json);
  void SaveLimitBoosterConfig(std::string_view json);
  void SaveInterstialAdSessionTime(DateTime start);
  void SaveBannerAdTimeSessionStore(DateTime start);
  void SaveInfiniteEnergyTimer(int seconds);
  /// Whether the name is new.
  bool AddKeyOnce(std::string_view name);

  // These do not.
  void SaveDailyTotalGameForAdBreak();
  /// Whether the name is new today.
  bool AddDailyEventOnce(std::string_view name);
  void AddDailyEvent(std::string_view name);
  void AddDailyReLoginTimes() { AddDailyEvent(FirebaseDataKey::ReLoginTimes); }
  void AddDailyRetentionDay() { AddDailyEvent(FirebaseDataKey::RetentionDay); }
  void AddDailyReplayTimes() { AddDailyEvent(FirebaseDataKey::ReplayTimes); }
  void ResetDailyEvent();
  void SetLoginDate();
  void RemoveInfiniteEnergyTimer() { InfiniteTimerDate.clear(); }

  int DailyReplayTimes() const { return CountedToday(FirebaseDataKey::ReplayTimes); }
  bool HasInfiniteEnergyTimer() const;
  /// The local time at which it ends; now when there is none.
  DateTime GetInfiniteEnergyTimer() const;

  void Save() const;

 private:
  int CountedToday(std::string_view name) const;
};
BOOST_DESCRIBE_STRUCT(FirebaseConfigDB, (),
                      (ListKeyOnce, ListDailyEvent, adSessionTimeStore, adBreakConfig,
                       activeGameConfig, firebaseGameConfig, InfiniteTimerDate, LoginDate, LoginDay,
                       ReLoginTimes, AdTotalGame, TotalAdBreak, LimitBoosterUsed))

}  // namespace sous
