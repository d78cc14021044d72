#include "game/common/calendar.h"

#include <sstream>

#include <date/date.h>

#include "engine/device/device.h"

namespace sous {
namespace {

date::sys_days Midnight(DateTime time) { return std::chrono::floor<date::days>(time); }

}  // namespace

DateTime UtcNow() { return CurrentDevice().clock.UtcNow(); }

DateTime LocalNow() { return CurrentDevice().clock.LocalNow(); }

CalendarDate DateOf(DateTime time) {
  const date::year_month_day parts(Midnight(time));
  return {static_cast<int>(parts.year()), static_cast<int>(static_cast<unsigned>(parts.month())),
          static_cast<int>(static_cast<unsigned>(parts.day()))};
}

CalendarDate UtcToday() { return DateOf(UtcNow()); }

int DaysBetween(DateTime from, DateTime to) { return (Midnight(to) - Midnight(from)).count(); }

std::string ToIsoText(DateTime utc) { return ToLocalIsoText(utc) + 'Z'; }

std::string ToLocalIsoText(DateTime local) { return date::format("%FT%T", local); }

std::optional<DateTime> ParseIsoText(std::string_view text) {
  for (const char* format : {"%FT%T%Ez", "%FT%T"}) {
    std::istringstream stream{std::string(text)};
    date::sys_time<std::chrono::microseconds> time;
    if (date::from_stream(stream, format, time)) {
      return std::chrono::floor<std::chrono::seconds>(time);
    }
  }
  return std::nullopt;
}

}  // namespace sous
