#pragma once

#include <string>
#include <string_view>

namespace sous {

/// Whether `stamp` is readable and of today's UTC date.
bool IsStampedToday(std::string_view stamp);

/// When `stamp` is unreadable or of another UTC date than today's, sets it to the current time and
/// answers true: whatever it dates must start again.
bool RenewDailyStamp(std::string& stamp);

}  // namespace sous
