#include "game/records/daily_stamp.h"

#include <chrono>
#include <optional>

#include "game/common/calendar.h"
#include "game/records/db_controller.h"
#include "game/records/user_db.h"

namespace sous {
namespace {

/// How far ahead of the time before it a clock must leap to be taken for a clock that was wrong,
/// if a later start reads nearer the time before. A player is often away for a few days, and may
/// turn the clock back into those days: that must not open them.
constexpr std::chrono::days kShortestWrongLeap{7};
/// How far a leap must go for the starts on its later days to leave it in doubt: a clock that wrong
/// may read so for days, and a player is seldom away that long.
constexpr std::chrono::years kLeapInDoubtWhateverFollows{1};
/// How far ahead of the clock the latest start of a save from before the game kept a `DayClock`
/// may lie and still be taken for true. Such a save tells nothing of the starts before its latest,
/// so only one this far ahead is plainly the error of a clock.
constexpr std::chrono::years kFurthestStartOfAnOlderSave{1};

bool IsStampOfDay(std::string_view stamp, DateTime day) {
  const std::optional<DateTime> stamped = ParseIsoText(stamp);
  return stamped && DateOf(*stamped) == DateOf(day);
}

}  // namespace

DateTime DayClock::Read(DateTime clock, std::string_view lastStart) {
  std::optional<DateTime> latest = ParseIsoText(LatestTime);
  if (!latest) {
    latest = ParseIsoText(lastStart);
    if (latest && *latest - clock > kFurthestStartOfAnOlderSave) latest.reset();
  }
  const std::optional<DateTime> takenBack = ParseIsoText(LeapTakenBack);
  if (takenBack && (!latest || *latest >= *takenBack)) {
    LeapTakenBack.clear();
  } else if (takenBack && abs(clock - *takenBack) < abs(clock - *latest)) {
    // Nearer the leap taken for the clock's error than the time since: the leap was true after
    // all. Its day was seen then, and the day seen since goes on until the clock has passed it.
    if (DaysBetween(*takenBack, clock) <= 0) return *latest;
    LeapTakenBack.clear();
    latest = takenBack;
  }
  const std::optional<DateTime> beforeLeap = ParseIsoText(TimeBeforeLeap);
  if (!latest || clock >= *latest) {
    // One far ahead may be the clock's error, which the starts to come will show. A start on a
    // later day shows the time before it to have been true, unless that leapt so far that the
    // clock may be wrong still.
    if (latest && DaysBetween(*latest, clock) > 0) {
      if (clock - *latest > kShortestWrongLeap) {
        TimeBeforeLeap = ToIsoText(*latest);
      } else if (!beforeLeap || *latest - *beforeLeap <= kLeapInDoubtWhateverFollows) {
        TimeBeforeLeap.clear();
      }
    }
    LatestTime = ToIsoText(clock);
    return clock;
  }
  // Nearer the time before a leap than the leap, and on a later day than that time: the leap was
  // the clock's error, and the clock has been set right. The days up to now, which no start has
  // seen, are new.
  if (beforeLeap && clock - *beforeLeap < *latest - clock && DaysBetween(*beforeLeap, clock) > 0) {
    LeapTakenBack = ToIsoText(*latest);
    LatestTime = ToIsoText(clock);
    TimeBeforeLeap.clear();
    return clock;
  }
  // Turned back: the day that the latest time opened goes on until the clock passes it.
  LatestTime = ToIsoText(*latest);
  return *latest;
}

DateTime DayTime() {
  UserGameData& counters = UserRecord().userGameData;
  return counters.dayClock.Read(UtcNow(), counters.ReLoginTime);
}

bool IsStampOfCurrentDay(std::string_view stamp) { return IsStampOfDay(stamp, DayTime()); }

bool RenewDailyStamp(std::string& stamp) {
  const DateTime now = DayTime();
  if (IsStampOfDay(stamp, now)) return false;
  stamp = ToIsoText(now);
  return true;
}

}  // namespace sous
