/*
 * Stores each logged event and hands them out as pairs of a name and its joined values; while
 * `broken` is set, the check and the logging throw instead.
 */
#include "platform/headless/recorded_analytics.h"

#include <stdexcept>

#include <fmt/format.h>

namespace sous {

std::optional<AnalyticsStatus> RecordedAnalytics::CheckAndFixDependencies() {
  ThrowIfBroken();
  return status;
}

void RecordedAnalytics::LogEvent(std::string_view name,
                                 std::span<const AnalyticsParameter> parameters) {
  ThrowIfBroken();
  events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
}

std::vector<RecordedAnalytics::NameAndValue> RecordedAnalytics::Take() {
  std::vector<NameAndValue> taken;
  for (const Event& event : std::exchange(events, {})) {
    std::vector<std::string_view> values;
    // The views point into `event`, which lives until the loop ends. Values `a` and `b` become
    // `a,b`, and no parameters give an empty text.
    for (const AnalyticsParameter& parameter : event.parameters) values.push_back(parameter.value);
    taken.emplace_back(event.name, fmt::to_string(fmt::join(values, ",")));
  }
  return taken;
}

void RecordedAnalytics::ThrowIfBroken() const {
  if (broken) throw std::runtime_error("Analytics is broken");
}

}  // namespace sous
