#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/enums.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(AnalyticsStatus, Available, StorageUnavailable)

struct AnalyticsParameter {
  std::string name;
  std::string value;
};

/// Takes the game's usage events. Both calls may throw.
class Analytics {
 public:
  virtual ~Analytics() = default;
  /// Makes ready what it needs. Never blocks: ask in every frame until there is an answer.
  virtual std::optional<AnalyticsStatus> CheckAndFixDependencies() = 0;
  /// May come before the check has answered. Parameters keep their order and may share a name.
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace sous
