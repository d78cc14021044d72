#pragma once

#include <chrono>

namespace sous {

/// A calendar time to the second, in UTC unless its name says local.
using DateTime = std::chrono::sys_seconds;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  /// What the wall clock shows where the player is.
  virtual DateTime LocalNow() const = 0;
};

}  // namespace sous
