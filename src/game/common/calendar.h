#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/clock.h"

namespace sous {

DateTime UtcNow();
DateTime LocalNow();

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const CalendarDate&) const = default;
};

CalendarDate DateOf(DateTime time);
CalendarDate UtcToday();
/// Midnights passed on the way; negative when `to` lies on an earlier date.
int DaysBetween(DateTime from, DateTime to);

/// As dates are stored: "2027-03-01T10:00:00Z". Local times go without the "Z".
std::string ToIsoText(DateTime utc);
std::string ToLocalIsoText(DateTime local);
/// Reads both forms, also with up to six places of a second or an offset such as "+02:00". Any
/// other text, even one that merely begins with a date, is none.
std::optional<DateTime> ParseIsoText(std::string_view text);

}  // namespace sous
