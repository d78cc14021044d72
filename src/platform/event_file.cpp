/*
 * Appends each event as a line of JSON to a file in the data folder. `LogEvent` builds the line,
 * `Write` turns a full file over to the previous name, and `Append` opens, writes and closes the
 * file each time. The last two return a fault as text, and `LogEvent` decides whether to throw it.
 */
#include "platform/event_file.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <fmt/chrono.h>

#include "engine/core/outside_text.h"
#include "platform/assets/files.h"

namespace sous {
namespace {

std::string ToLine(DateTime time, std::string_view name,
                   std::span<const AnalyticsParameter> parameters) {
  boost::json::array pairs;
  for (const AnalyticsParameter& parameter : parameters) {
    pairs.emplace_back(boost::json::object{{"name", parameter.name}, {"value", parameter.value}});
  }
  // The count is in whole seconds since 1970, so 0 gives 1970-01-01T00:00:00Z.
  const std::string utc = fmt::format("{:%FT%TZ}", fmt::gmtime(time.time_since_epoch().count()));
  const boost::json::object event{{"time", utc}, {"event", name}, {"parameters", pairs}};
  return boost::json::serialize(event) + '\n';
}

}  // namespace

EventFile::EventFile(std::filesystem::path folder, const Clock& clock, std::uintmax_t limit)
    : folder(std::move(folder)), clock(clock), limit(limit) {}

std::optional<AnalyticsStatus> EventFile::CheckAndFixDependencies() {
  // Appending nothing creates the folder and the file if need be, and so tests the storage without
  // adding a line.
  return Append({}) ? AnalyticsStatus::StorageUnavailable : AnalyticsStatus::Available;
}

void EventFile::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  const std::string line = ToLine(clock.UtcNow(), name, parameters);
  // Such a line would not fit even in a new file, so it is refused before any file is turned over.
  // The count includes the line break.
  if (line.size() > limit) throw std::length_error(fmt::format("The event {} is too long", name));

  const auto fault = Write(line);
  // Once is enough to tell: a folder that cannot be written would say so at every event.
  if (std::exchange(isFailing, fault.has_value()) || !fault) return;
  throw std::runtime_error(
      fmt::format("Cannot write to {} ({}), so the events are dropped until it can be written",
                  OutsidePath(folder / kFileName), *fault));
}

std::optional<std::string> EventFile::Write(std::string_view line) const {
  const std::filesystem::path file = folder / kFileName;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // With a limit of 524,288 bytes, a file of 524,200 and a line of 100 turn it over. An error here
  // mostly means that there is no file yet, and `Append` reports any other fault.
  if (!error && size + line.size() > limit) {
    std::filesystem::rename(file, folder / kPreviousFileName, error);
    if (error) return error.message();
  }
  return Append(line);
}

std::optional<std::string> EventFile::Append(std::string_view text) const {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error.message();
  const RegularFile file = OpenRegularFile(folder / kFileName, FileUse::Append);
  if (!file) return file.fault;
  // The flush brings a full disk to light now, while it can still be reported, and not at the
  // unchecked close.
  if (std::fwrite(text.data(), 1, text.size(), file.stream.get()) != text.size() ||
      std::fflush(file.stream.get()) != 0) {
    return SystemFault();
  }
  return std::nullopt;
}

}  // namespace sous
