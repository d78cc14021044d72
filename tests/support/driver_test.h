#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pilot/driver.h"

namespace sous {

/// What `AppTest` and `GameTest` share: the driver's calls, and a watch on the log. A test fails
/// when an exception was logged that it did not expect, up to and including the app's end.
class DriverTest : public testing::Test, public Driver {
 public:
  explicit DriverTest(const HeadlessOptions& options = {}) : Driver(options) {}
  ~DriverTest() override;

  /// Fails unless an exception whose text holds `part` has been logged, and excuses all such.
  void ExpectException(std::string_view part = {});
  /// The warnings and errors logged since the last call.
  std::vector<std::string> TakeWarnings() { return device.log.Take(LogLevel::Warning); }
};

}  // namespace sous
