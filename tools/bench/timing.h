#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace sous {

inline constexpr double kMillisecondsPerSecond = 1000;

/// In milliseconds. A busy machine stretches the first far more than the second.
struct Timing {
  double real = 0;
  /// Of all threads together.
  double processor = 0;

  /// Since some moment in the past. The clock is that of this process, or of another.
  static Timing Now(clockid_t processorClock = CLOCK_PROCESS_CPUTIME_ID);

  Timing operator+(const Timing& other) const {
    return {real + other.real, processor + other.processor};
  }
  Timing operator-(const Timing& other) const {
    return {real - other.real, processor - other.processor};
  }
  std::string Describe() const;
};

/// What that share of the timings stay within. There must be one.
Timing Percentile(std::vector<Timing> timings, double percent);
inline Timing Median(const std::vector<Timing>& timings) { return Percentile(timings, 50); }

/// The usual time of one call of each. They take turns, so that all meet the same machine.
std::vector<Timing> TimeCalls(const std::vector<std::function<void()>>& calls);

}  // namespace sous
