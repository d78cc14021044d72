/*
 * Sends events to the device's analytics and reports readiness through OnInitializedEvent. The log
 * methods all end in OnLogFAEvent: a single value is wrapped as a list of one and then takes the
 * path of LogEvents. Start-up runs as a task of its own, which waits for the dependency check
 * before it raises the signal.
 */
#include "game/analytics/firebase_analytic_service.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/tasks/waits.h"

namespace sous {
namespace {

constexpr float kReadyDelay = 0.1f;

}  // namespace

void FirebaseAnalyticService::Initialize() { LaunchInApp(OnInitialize()); }

void FirebaseAnalyticService::LogEvent(std::string_view eventName, std::string_view data) {
  LogEvents(eventName, std::array{std::string(data)});
}

void FirebaseAnalyticService::LogEventOnce(std::string_view eventName, std::string_view data) {
  // AnalyticManager has already filtered out repeats, so none are looked for here.
  LogEvent(eventName, data);
}

void FirebaseAnalyticService::LogEvents(std::string_view eventName,
                                        std::span<const std::string> data) {
  std::vector<AnalyticsParameter> parameters;
  for (const std::string& value : data) parameters.push_back({std::string(eventName), value});
  OnLogFAEvent(eventName, parameters);
}

void FirebaseAnalyticService::OnLogFAEvent(std::string_view eventName,
                                           std::span<const AnalyticsParameter> parameters) {
  RunGuarded([&] { CurrentDevice().analytics.LogEvent(eventName, parameters); });
}

Task<> FirebaseAnalyticService::OnInitialize() {
  if (!IsActive) co_return;
  co_await EndOfFrame();

  // Empty means that the check has no answer yet. It is asked again each frame without a time
  // limit, so readiness may never be reported.
  std::optional<AnalyticsStatus> status;
  while (!(status = CurrentDevice().analytics.CheckAndFixDependencies())) co_await NextFrame();
  if (status != AnalyticsStatus::Available) {
    // OnInitializedEvent is not raised on this path, so AnalyticManager does not count as
    // initialized.
    LogError("Could not resolve all Firebase dependencies: {}", EnumName(*status));
    co_return;
  }
  co_await Seconds(kReadyDelay);
  OnInitializedEvent.Invoke();
}

}  // namespace sous
