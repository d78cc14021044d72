/*
 * Writes and reads date texts, measures spans against the local clock and asks a time server for
 * the time. Spans are counted in `chrono::seconds` and narrowed to `int` only at the end, through
 * WholeDays or WholeSeconds. GetDateUTCNow builds on GetOnlineTime and falls back to the device's
 * clock.
 */
#include "game/common/time_utils.h"

#include <chrono>
#include <regex>
#include <sstream>
#include <utility>

#include <date/date.h>

#include "engine/core/json_reader.h"
#include "engine/device/device.h"
#include "engine/tasks/waits.h"
#include "game/common/calendar.h"
#include "game/common/saturate.h"

namespace sous {
namespace {

namespace chrono = std::chrono;

// Used for both writing and reading; DateTimeShape has to change along with it.
constexpr const char* kDateTimeFormat = "%m/%d/%Y %T";
constexpr chrono::seconds kTimeServerTimeout{10};

/// The parser takes short fields and leaves a tail unread, and after a field that breaks off it
/// converts the seconds that it never read: so only a text of this whole shape may reach it.
const std::regex& DateTimeShape() {
  static const std::regex shape(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})");
  return shape;
}

// The division drops the fraction on either side of zero: 36 hours give 1 and -36 hours give -1.
int WholeDays(chrono::seconds span) { return Saturate(span / chrono::days(1)); }

int WholeSeconds(chrono::seconds span) { return Saturate(span.count()); }

}  // namespace

std::string TimeUtils::GetDateTimeString(DateTime time) {
  return date::format(kDateTimeFormat, time);
}

bool TimeUtils::ParseDateTime(std::string_view text, DateTime& time) {
  if (!std::regex_match(text.begin(), text.end(), DateTimeShape())) return false;
  std::istringstream stream{std::string(text)};
  // Parsed into a local first, so that a failure cannot touch the caller's `time`.
  DateTime read;
  // The shape checks digits only, so a month of 13 gets this far and is refused here.
  if (!date::from_stream(stream, kDateTimeFormat, read)) return false;
  time = read;
  return true;
}

int TimeUtils::ToDaysFromNow(DateTime later) { return WholeDays(later - LocalNow()); }

int TimeUtils::ToSecondsFromNow(DateTime later) { return WholeSeconds(later - LocalNow()); }

int TimeUtils::ToDaysFromDate(DateTime earlier) { return WholeDays(LocalNow() - earlier); }

int TimeUtils::ToSecondsFromDate(DateTime earlier) { return WholeSeconds(LocalNow() - earlier); }

int TimeUtils::MinutesToSeconds(int minutes) { return WholeSeconds(chrono::minutes(minutes)); }

int TimeUtils::HoursToSeconds(int hours) { return WholeSeconds(chrono::hours(hours)); }

int TimeUtils::DaysToSeconds(int days) { return WholeSeconds(chrono::days(days)); }

// 4000 weeks are 2,419,200,000 seconds, more than an `int` holds, so the result stops at
// 2,147,483,647.
int TimeUtils::WeeksToSeconds(int weeks) { return WholeSeconds(chrono::weeks(weeks)); }

// `address` is taken by value because the coroutine outlives the call that starts it.
Task<std::optional<std::string>> TimeUtils::GetOnlineTime(std::string address) {
  const auto request = CurrentDevice().http.Get(address, {.timeout = kTimeServerTimeout});
  while (!request->IsDone()) co_await EndOfFrame();
  if (!request->Succeeded()) co_return std::nullopt;
  // A body that cannot be read counts as no answer, just like a failed request.
  try {
    co_return FromJson<WorldTimeApiResponse>(request->Body(), JsonRules::Remote).datetime;
  } catch (const JsonError&) {
    co_return std::nullopt;
  }
}

Task<DateTime> TimeUtils::GetDateUTCNow(std::string address) {
  const std::string text = (co_await GetOnlineTime(std::move(address))).value_or("");
  if (DateTime time; ParseDateTime(text, time)) co_return time;
  // The server may answer in ISO form, so that is tried before the device's UTC time is used.
  co_return ParseIsoText(text).value_or(UtcNow());
}

}  // namespace sous
