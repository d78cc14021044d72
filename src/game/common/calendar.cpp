#include "game/common/calendar.h"

#include <regex>
#include <sstream>

#include <date/date.h>

#include "engine/device/device.h"

namespace sous {
namespace {

/// The group of an offset from UTC.
constexpr int kOffset = 1;

date::sys_days Midnight(DateTime time) { return std::chrono::floor<date::days>(time); }

/// The stored form, with the fractions of a second and the offset that outside texts may have.
/// The parser takes short fields and leaves a tail unread, and after a field that breaks off it
/// converts the seconds that it never read: so only a text of this whole shape may reach it.
const std::regex& IsoShape() {
  static const std::regex shape(
      R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(?:\.\d{1,6})?(?:Z|([+-](?:[01]\d|2[0-3]):[0-5]\d))?)");
  return shape;
}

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
  std::match_results<std::string_view::const_iterator> parts;
  if (!std::regex_match(text.begin(), text.end(), parts, IsoShape())) return std::nullopt;
  std::istringstream stream{std::string(text)};
  date::sys_time<std::chrono::microseconds> time;
  if (!date::from_stream(stream, parts[kOffset].matched ? "%FT%T%Ez" : "%FT%T", time)) {
    return std::nullopt;
  }
  return std::chrono::floor<std::chrono::seconds>(time);
}

}  // namespace sous
