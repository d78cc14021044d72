/*
 * Stores the UTC date of the call in the wait's condition, which compares it with the current one.
 */
#include "game/common/utc_midnight.h"

#include "game/common/calendar.h"

namespace sous {

Until UtcMidnight() {
  return Until([shown = UtcToday()] { return UtcToday() != shown; });
}

}  // namespace sous
