#pragma once

#include <vector>

namespace sous {

/// A start, then one with the clock far ahead, then starts with the clock set right again.
struct FarClockRun {
  const char* start;
  const char* ahead;
  std::vector<const char*> later;
};

/// Years ahead, and the first second past what a signed 32-bit count of seconds can hold.
inline const std::vector<FarClockRun>& FarClockRuns() {
  static const std::vector<FarClockRun> runs = {
      {"2028-03-10T10:00:00Z",
       "2099-06-01T10:00:00Z",
       {"2028-03-11T10:00:00Z", "2028-03-20T10:00:00Z", "2030-01-01T10:00:00Z"}},
      {"2037-01-10T10:00:00Z", "2038-01-19T03:14:08Z", {"2037-01-11T10:00:00Z"}}};
  return runs;
}

}  // namespace sous
