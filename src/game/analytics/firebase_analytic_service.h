#pragma once

#include <span>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/device/analytics.h"
#include "engine/tasks/task.h"
#include "game/analytics/analytic_service.h"

namespace sous {

/// Hands events to the device's analytics, each value as a parameter named like its event.
class FirebaseAnalyticService final : public AnalyticService {
 public:
  void Initialize() override;
  void LogEvent(std::string_view eventName, std::string_view data) override;
  void LogEventOnce(std::string_view eventName, std::string_view data) override;
  void LogEvents(std::string_view eventName, std::span<const std::string> data) override;

  /// A failure is logged and goes no further.
  static void OnLogFAEvent(std::string_view eventName,
                           std::span<const AnalyticsParameter> parameters);

 private:
  Task<> OnInitialize();
};
BOOST_DESCRIBE_STRUCT(FirebaseAnalyticService, (AnalyticService), ())

}  // namespace sous
