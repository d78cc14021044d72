#include "game/records/daily_stamp.h"

#include "game/common/calendar.h"

namespace sous {
namespace {

/// How many dates after today's a clock turned back may have stamped.
constexpr int kDatesAheadThatHold = 1;

}  // namespace

std::optional<DateTime> ReadDailyStamp(std::string_view stamp) {
  const std::optional<DateTime> stamped = ParseIsoText(stamp);
  if (!stamped || DaysBetween(UtcNow(), *stamped) > kDatesAheadThatHold) return std::nullopt;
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
