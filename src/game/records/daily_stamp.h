#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/clock.h"

namespace sous {

/// When `stamp` was written, if it may still hold: it is readable and lies no more than a day after
/// the clock. A clock turned back by up to a day has not yet reached again the day that it opened,
/// and that day stays opened once; a stamp further ahead can only be the error of the clock that
/// wrote it, and dates nothing.
std::optional<DateTime> ReadDailyStamp(std::string_view stamp);

/// Whether the day that `stamp` opened is still the clock's: it may hold (`ReadDailyStamp`) and is
/// not of an earlier UTC date than today's.
bool IsStampOfCurrentDay(std::string_view stamp);

/// When the day that `stamp` opened is not the clock's, sets it to the current time and answers
/// true: whatever it dates must start again.
bool RenewDailyStamp(std::string& stamp);

}  // namespace sous
