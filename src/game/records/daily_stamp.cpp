#include "game/records/daily_stamp.h"

#include "game/common/calendar.h"

namespace sous {

bool RenewDailyStamp(std::string& stamp) {
  const DateTime now = UtcNow();
  const std::optional<DateTime> stamped = ParseIsoText(stamp);
  if (stamped && DaysBetween(*stamped, now) == 0) return false;
  stamp = ToIsoText(now);
  return true;
}

}  // namespace sous
