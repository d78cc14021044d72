#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/device/clock.h"

namespace sous {

/// What the starts have shown of the clock, kept with the player record, from which the game tells
/// the day that it counts. A clock turned back does not take the game back with it, so no day opens
/// twice. A clock that leapt more than a week ahead, and then reads nearer the time before the leap
/// on a later day than it, was wrong: the game goes on from there, until the clock reads nearer the
/// leap again, which shows it true after all.
struct DayClock {
  /// The latest time taken for the true one. A save from before it was kept has its latest start,
  /// unless that lies more than a year ahead of the clock.
  std::string LatestTime;
  /// The time taken for the true one before `LatestTime`, where `LatestTime` leapt more than a week
  /// past it and no start since has shown the leap true: what a later start weighs the leap by.
  std::string TimeBeforeLeap;
  /// A leap taken for the clock's error. Its day has been seen, so a start that reads nearer it
  /// than `LatestTime` opens no day until the clock has passed that day.
  std::string LeapTakenBack;

  /// The time that days are counted by, with the clock reading `clock`: the clock's, unless it lies
  /// behind the latest time taken. `lastStart` is the latest start recorded.
  DateTime Read(DateTime clock, std::string_view lastStart);
};
BOOST_DESCRIBE_STRUCT(DayClock, (), (LatestTime, TimeBeforeLeap, LeapTakenBack))

/// The time that days are counted by: the clock's, read through the player record's `DayClock`.
/// Reading it may change that record, which goes out with its next save.
DateTime DayTime();

/// Whether the day that `stamp` opened is the one that the game counts now (`DayTime`). A stamp of
/// another date, also a later one left by a clock that was wrong, has had its day.
bool IsStampOfCurrentDay(std::string_view stamp);

/// When the day that `stamp` opened is not the game's, stamps it with `DayTime` and answers true:
/// whatever it dates must start again.
bool RenewDailyStamp(std::string& stamp);

}  // namespace sous
