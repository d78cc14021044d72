/*
 * Turns the words of the command line into a list of measures and runs them one after another,
 * each in a forked process. The table's heading is printed once by the parent, and the rows come
 * from the children. A measure that fails ends the run with a failing exit code, and those after
 * it are not run.
 */
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "bench/measures.h"
#include "bench/own_process.h"
#include "bench/table.h"
#include "engine/core/command_line.h"
#include "engine/core/find.h"
#include "sandbox/scoped_variable.h"

namespace sous {
namespace {

constexpr Usage kUsage{
    .program = "bench",
    .words = "[play] [draw] [start] [scenes] [memory] [save] [minimised] [fetch] [idle]",
    .about = "Prints the game's figures beside their targets: those named, or all of them."};

struct Measure {
  std::string_view name;
  void (*run)();
};

// A run without words follows this order. The names are the words that the usage text lists.
constexpr auto kMeasures = std::to_array<Measure>({
    {"play", MeasurePlay},
    {"draw", MeasureDrawing},
    {"start", MeasureStart},
    {"scenes", MeasureSceneLoads},
    {"memory", MeasureMemory},
    {"save", MeasureSaving},
    {"minimised", MeasureMinimised},
    {"fetch", MeasureFetching},
    {"idle", MeasureIdle},
});

// Keeps the order of the words, so "save play" measures saving first. Without words it gives the
// whole table.
std::vector<Measure> Choose(std::span<const std::string_view> names) {
  if (names.empty()) return {kMeasures.begin(), kMeasures.end()};
  std::vector<Measure> chosen;
  OptionsGiven given;
  for (const std::string_view name : names) {
    // Null when no measure has that name.
    const Measure* measure = FindFirst(kMeasures, &Measure::name, name);
    if (!measure) RefuseWord(name);
    given.Take(name);
    chosen.push_back(*measure);
  }
  return chosen;
}

void RunBench(const std::vector<Measure>& measures) {
  // Both variables are set before the first fork, so that the children and the programs they start
  // inherit them.
  const ScopedVariable softwareDrawing("LIBGL_ALWAYS_SOFTWARE", "1");
  const ScopedVariable silence("SDL_AUDIODRIVER", "dummy");
  PrintHeading();
  for (const Measure& measure : measures) RunInOwnProcess(measure.run);
}

}  // namespace
}  // namespace sous

int main(int argc, char** argv) {
  const auto measures = sous::ReadCommandLine(argc, argv, sous::kUsage, sous::Choose);
  try {
    sous::RunBench(measures);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
