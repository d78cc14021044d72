#include "platform/event_file.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <fmt/chrono.h>

namespace sous {
namespace {

std::string ToLine(DateTime time, std::string_view name,
                   std::span<const AnalyticsParameter> parameters) {
  boost::json::array pairs;
  for (const AnalyticsParameter& parameter : parameters) {
    pairs.emplace_back(boost::json::object{{"name", parameter.name}, {"value", parameter.value}});
  }
  const std::string utc = fmt::format("{:%FT%TZ}", fmt::gmtime(time.time_since_epoch().count()));
  const boost::json::object event{{"time", utc}, {"event", name}, {"parameters", pairs}};
  return boost::json::serialize(event) + '\n';
}

}  // namespace

EventFile::EventFile(std::filesystem::path folder, const Clock& clock, std::uintmax_t limit)
    : folder(std::move(folder)), clock(clock), limit(limit) {}

std::optional<AnalyticsStatus> EventFile::CheckAndFixDependencies() {
  return Append({}) ? AnalyticsStatus::Available : AnalyticsStatus::StorageUnavailable;
}

void EventFile::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  const std::string line = ToLine(clock.UtcNow(), name, parameters);
  if (line.size() > limit) throw std::length_error(fmt::format("The event {} is too long", name));

  const std::filesystem::path file = folder / kFileName;
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  if (!missing && size + line.size() > limit)
    std::filesystem::rename(file, folder / kPreviousFileName);
  if (!Append(line)) throw std::runtime_error(fmt::format("Cannot write to {}", file.string()));
}

bool EventFile::Append(std::string_view text) const {
  // A folder that cannot be made shows in the write.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::ofstream stream(folder / kFileName, std::ios::app | std::ios::binary);
  return static_cast<bool>(stream << text << std::flush);
}

}  // namespace sous
