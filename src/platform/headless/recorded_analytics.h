#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/analytics.h"

namespace sous {

/// Keeps the events in memory.
class RecordedAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  using NameAndValue = std::pair<std::string, std::string>;

  std::optional<AnalyticsStatus> CheckAndFixDependencies() override;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

  /// The events since the last call. Several values of one event are joined by commas.
  std::vector<NameAndValue> Take();

  std::vector<Event> events;
  /// What the check answers; none keeps it waiting.
  std::optional<AnalyticsStatus> status = AnalyticsStatus::Available;
  /// Makes every call throw.
  bool broken = false;

 private:
  void ThrowIfBroken() const;
};

}  // namespace sous
