#include "game/records/daily_stamp.h"

#include <chrono>

#include "game/common/calendar.h"

namespace sous {
namespace {

/// How far behind the time that it stamped a clock may have been turned back.
constexpr std::chrono::hours kLongestTurnBack{24};

}  // namespace

std::optional<DateTime> ReadDailyStamp(std::string_view stamp) {
  const std::optional<DateTime> stamped = ParseIsoText(stamp);
  if (!stamped || *stamped - UtcNow() > kLongestTurnBack) return std::nullopt;
  return stamped;
}

bool IsStampOfCurrentDay(std::string_view stamp) {
  const std::optional<DateTime> stamped = ReadDailyStamp(stamp);
  return stamped && DaysBetween(*stamped, UtcNow()) <= 0;
}

bool RenewDailyStamp(std::string& stamp) {
  if (IsStampOfCurrentDay(stamp)) return false;
  stamp = ToIsoText(UtcNow());
  return true;
}

}  // namespace sous
