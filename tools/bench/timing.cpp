/*
 * Reads clocks into pairs of real and processor time, and lets Google Benchmark time a list of
 * calls. TimeCalls registers the calls in order, runs the whole set round after round into one
 * Collector and reduces the timings of each call to a median. Registrations are global to the
 * library, so they are cleared at the end, or a later TimeCalls would run them again.
 */
#include "bench/timing.h"

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace sous {
namespace {

constexpr int kRounds = 9;
constexpr double kSecondsPerRound = 0.2;

double Read(clockid_t clock) {
  using namespace std::chrono;
  timespec now{};
  clock_gettime(clock, &now);
  return duration<double, std::milli>(seconds(now.tv_sec) + nanoseconds(now.tv_nsec)).count();
}

/// Keeps the timings of each benchmark, in the order in which they were registered.
class Collector final : public benchmark::BenchmarkReporter {
 public:
  explicit Collector(std::size_t count) : timings(count) {}

  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The family index counts registered benchmarks from zero, so it equals the place of the
      // call in the list.
      timings[run.family_index].push_back({run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()});
    }
  }

  std::vector<std::vector<Timing>> timings;
};

}  // namespace

Timing Timing::Now(clockid_t processorClock) {
  return {Read(CLOCK_MONOTONIC), Read(processorClock)};
}

std::string Timing::Describe() const {
  return fmt::format("{:.2f} ms ({:.2f} of processor)", real, processor);
}

Timing Percentile(std::vector<Timing> timings, double percent) {
  // The place is rounded down: nine timings at 50 percent give 8 * 50 / 100 = 4, the middle one,
  // and ten give 4.5, hence also 4.
  const auto place = timings.begin() + static_cast<int>((timings.size() - 1) * percent / 100);
  const auto of = [&](double Timing::* kind) {
    // Each kind is ordered by itself, so the two halves of the result may come from different
    // timings.
    std::ranges::nth_element(timings, place, {}, kind);
    return (*place).*kind;
  };
  return {of(&Timing::real), of(&Timing::processor)};
}

std::vector<Timing> TimeCalls(const std::vector<std::function<void()>>& calls) {
  for (const auto& call : calls) {
    const auto repeat = [&call](benchmark::State& state) {
      while (state.KeepRunning()) call();
    };
    benchmark::RegisterBenchmark("call", repeat)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->MinTime(kSecondsPerRound);
  }
  Collector collector(calls.size());
  for (int round = 0; round < kRounds; ++round) benchmark::RunSpecifiedBenchmarks(&collector, ".");
  benchmark::ClearRegisteredBenchmarks();

  std::vector<Timing> medians;
  for (const auto& timings : collector.timings) medians.push_back(Median(timings));
  return medians;
}

}  // namespace sous
