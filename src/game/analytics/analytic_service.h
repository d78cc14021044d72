#pragma once

#include <span>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/callback.h"
#include "engine/core/tracked.h"

namespace sous {

class IService {
 public:
  virtual ~IService() = default;
  virtual void Initialize() = 0;
  virtual void LogEventOnce(std::string_view eventName, std::string_view data) = 0;
  virtual void LogEvent(std::string_view eventName, std::string_view data) = 0;
  virtual void LogEvents(std::string_view eventName, std::span<const std::string> data) = 0;
};

/// A place to which `AnalyticManager` can send its events.
class AnalyticService : public IService, public Tracked {
 public:
  void Initialize() override {}
  void LogEvent(std::string_view /*eventName*/, std::string_view /*data*/) override {}
  void LogEventOnce(std::string_view /*eventName*/, std::string_view /*data*/) override {}
  void LogEvents(std::string_view /*eventName*/, std::span<const std::string> /*data*/) override {}

  /// The service is ready.
  Signal<> OnInitializedEvent;
  /// Raised by a service that confirms its events.
  Signal<> OnLogEvent;
  bool IsActive = false;

 protected:
  AnalyticService() = default;
};
BOOST_DESCRIBE_STRUCT(AnalyticService, (), (IsActive))

}  // namespace sous
