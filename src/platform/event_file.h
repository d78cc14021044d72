#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/analytics.h"
#include "engine/device/clock.h"

namespace sous {

/// Analytics that never leaves the machine: each event is one line of JSON in a file. A full file
/// takes the place of the previous one, so the two together stay within twice the limit. Of the
/// events that cannot be written in a row, only the first throws.
class EventFile final : public Analytics {
 public:
  static constexpr std::string_view kFileName = "events.jsonl";
  static constexpr std::string_view kPreviousFileName = "events.previous.jsonl";
  static constexpr std::uintmax_t kDefaultLimit = 512 * 1024;

  EventFile(std::filesystem::path folder, const Clock& clock, std::uintmax_t limit = kDefaultLimit);

  std::optional<AnalyticsStatus> CheckAndFixDependencies() override;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

 private:
  /// Why the line could not be written, or none.
  std::optional<std::string> Write(std::string_view line) const;
  std::optional<std::string> Append(std::string_view text) const;

  std::filesystem::path folder;
  const Clock& clock;
  std::uintmax_t limit;
  bool isFailing = false;
};

}  // namespace sous
