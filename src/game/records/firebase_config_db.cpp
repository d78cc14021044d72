/*
 * Keeps the remotely configured values, the daily counters and the once-only keys in one record,
 * which Save hands to DBController as a whole. Remote JSON passes through GetConfig, and a failed
 * reading falls back on the value held so far. The daily counters rest on CountedToday, which
 * takes an entry of another UTC day as 0. The daily-event and login methods change memory only, so
 * their changes are stored once Save runs.
 */
#include "game/records/firebase_config_db.h"

#include <algorithm>
#include <functional>

#include "engine/core/json_reader.h"
#include "game/common/calendar.h"
#include "game/records/db_controller.h"
#include "game/records/entries.h"

namespace sous {

void AdSessionTimeStore::SetInterstialAdSessionTime(DateTime start) {
  // A start before the year 1 is raised to kUnset, so the stored time is never earlier than that.
  InterstialSessionDateTime = ToIsoText(std::max(start, kUnset));
}

void AdSessionTimeStore::SetBannerAdSessionTime(DateTime start) {
  BannerSessionDateTime = ToIsoText(std::max(start, kUnset));
}

template <class Value>
std::optional<Value> FirebaseConfigDB::GetConfig(std::string_view json) {
  // Only a JsonError turns into nullopt; another exception reaches the caller.
  try {
    return FromJson<Value>(json, JsonRules::Remote);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// The template body is visible only in this source file, so a new config type needs its own line
// here or its callers elsewhere fail to link.
template std::optional<ActiveGameConfig> FirebaseConfigDB::GetConfig(std::string_view);
template std::optional<FirebaseGameConfig> FirebaseConfigDB::GetConfig(std::string_view);
template std::optional<AdBreakConfig> FirebaseConfigDB::GetConfig(std::string_view);
template std::optional<BoosterLimitConfig> FirebaseConfigDB::GetConfig(std::string_view);

const std::vector<int>* FirebaseConfigDB::GetFirebaseGameConfig() const {
  const bool active = activeGameConfig.firebaseGameConfigType == FirebaseGameConfigType::Config_1;
  // The pointer leads into this record, so a later SaveFirebaseGameConfig changes the list behind
  // it.
  return active ? &firebaseGameConfig.ListScore : nullptr;
}

void FirebaseConfigDB::SaveActiveGameConfig(std::string_view json) {
  activeGameConfig = GetConfig<ActiveGameConfig>(json).value_or(activeGameConfig);
  Save();
}

void FirebaseConfigDB::SaveFirebaseGameConfig(std::string_view json) {
  firebaseGameConfig = GetConfig<FirebaseGameConfig>(json).value_or(firebaseGameConfig);
  Save();
}

void FirebaseConfigDB::SaveAdBreakSettingConfig(std::string_view json) {
  adBreakConfig = GetConfig<AdBreakConfig>(json).value_or(adBreakConfig);
  Save();
}

void FirebaseConfigDB::SaveLimitBoosterConfig(std::string_view json) {
  if (const auto limit = GetConfig<BoosterLimitConfig>(json)) {
    LimitBoosterUsed = limit->LimitBoosterUsed;
  }
  Save();
}

void FirebaseConfigDB::SaveInterstialAdSessionTime(DateTime start) {
  adSessionTimeStore.SetInterstialAdSessionTime(start);
  Save();
}

void FirebaseConfigDB::SaveBannerAdTimeSessionStore(DateTime start) {
  adSessionTimeStore.SetBannerAdSessionTime(start);
  Save();
}

void FirebaseConfigDB::SaveInfiniteEnergyTimer(int seconds) {
  // A running timer is extended from its end, a finished one from now: with 600 seconds left,
  // adding 1800 gives 2400.
  const DateTime start = std::max(GetInfiniteEnergyTimer(), LocalNow());
  InfiniteTimerDate = ToLocalIsoText(start + std::chrono::seconds(seconds));
  Save();
}

bool FirebaseConfigDB::AddKeyOnce(std::string_view name) {
  if (FindFirst(ListKeyOnce, std::identity{}, name)) return false;
  ListKeyOnce.emplace_back(name);
  Save();
  return true;
}

void FirebaseConfigDB::SaveDailyTotalGameForAdBreak() {
  AddSaturating(AdTotalGame);
  const AdBreakType type = adBreakConfig.adBreakType;
  // The count must exceed AdBreakTime: with 3, the first three games leave 1, 2 and 3, and the
  // fourth goes back to 0.
  const bool pastBreak = type == AdBreakType::TotalGame && AdTotalGame > adBreakConfig.AdBreakTime;
  if (type == AdBreakType::Time || pastBreak) AdTotalGame = 0;
}

bool FirebaseConfigDB::AddDailyEventOnce(std::string_view name) {
  if (CountedToday(name) > 0) return false;
  AddDailyEvent(name);
  return true;
}

void FirebaseConfigDB::AddDailyEvent(std::string_view name) {
  DailyEvent& event = FindOrAppend(ListDailyEvent, &DailyEvent::Key, name).entry;
  // Read before Day is set, as CountedToday compares the stored day: an entry of 5 from yesterday
  // restarts at 0 and ends as 1, one from today becomes 6.
  event.Value = CountedToday(name);
  event.Day = UtcToday().day;
  AddSaturating(event.Value);
}

void FirebaseConfigDB::ResetDailyEvent() {
  LoginDay = UtcToday().day;
  ReLoginTimes = 0;
  ListDailyEvent.clear();
}

void FirebaseConfigDB::SetLoginDate() {
  const DateTime now = LocalNow();
  LoginDate = ToLocalIsoText(now);
  LoginDay = DateOf(now).day;
}

bool FirebaseConfigDB::HasInfiniteEnergyTimer() const {
  const std::optional<DateTime> end = ParseIsoText(InfiniteTimerDate);
  return end && *end > LocalNow();
}

DateTime FirebaseConfigDB::GetInfiniteEnergyTimer() const {
  return ParseIsoText(InfiniteTimerDate).value_or(LocalNow());
}

void FirebaseConfigDB::Save() const { DBController::Instance()->SetFIREBASE_CONFIG_DB(*this); }

int FirebaseConfigDB::CountedToday(std::string_view name) const {
  const DailyEvent* event = FindFirst(ListDailyEvent, &DailyEvent::Key, name);
  return event && event->Day == UtcToday().day ? event->Value : 0;
}

}  // namespace sous
