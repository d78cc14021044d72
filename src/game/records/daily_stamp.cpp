#include "game/records/daily_stamp.h"

#include "game/common/calendar.h"

namespace sous {

bool IsStampedToday(std::string_view stamp) {
  const std::optional<DateTime> stamped = ParseIsoText(stamp);
  return stamped && DaysBetween(*stamped, UtcNow()) <= 0;
}

bool RenewDailyStamp(std::string& stamp) {
  if (IsStampedToday(stamp)) return false;
  stamp = ToIsoText(UtcNow());
  return true;
}

}  // namespace sous
