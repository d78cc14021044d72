#pragma once

#include <string>
#include <string_view>

namespace sous {

/// Whether what `stamp` dates still counts: it is readable and of today's UTC date, or of a later
/// one that a clock turned back has not reached again. A day is opened once, when the clock first
/// reaches it, so turning the clock to and fro cannot open it twice.
bool IsStampedToday(std::string_view stamp);

/// When `stamp` is unreadable or of an earlier UTC date than today's, sets it to the current time
/// and answers true: whatever it dates must start again.
bool RenewDailyStamp(std::string& stamp);

}  // namespace sous
