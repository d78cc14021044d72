#pragma once

#include <string>

namespace sous {

/// When `stamp` is unreadable or of another UTC date than today's, sets it to the current time and
/// answers true: whatever it dates must start again.
bool RenewDailyStamp(std::string& stamp);

}  // namespace sous
