#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "bench/desktop_probe.h"
#include "bench/measures.h"
#include "bench/running_program.h"
#include "bench/table.h"
#include "bench/timing.h"
#include "sandbox/virtual_display.h"

// What only the real program in a real window can tell.

namespace sous {
namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 5;
/// Long enough for a new player to reach the board, with its music playing.
constexpr auto kLoadingTime = 12s;
constexpr auto kSettlingTime = 1s;
constexpr auto kMinimisedTime = 10s;

Timing TimeStart() {
  const DesktopProbe desktop;
  RunningProgram program;
  if (!Eventually([&] { return desktop.IsCovered(); })) throw std::runtime_error("no frame came");
  return program.Spent();
}

}  // namespace

void MeasureStart() {
  const VirtualDisplay display;
  std::vector<Timing> starts;
  for (int start = 0; start < kStarts; ++start) starts.push_back(TimeStart());
  Print({"Start to first frame", Median(starts).real, " ms", Row::Bound::Under, 500,
         fmt::format("{}; the slowest of {} {}", Median(starts).Describe(), kStarts,
                     Percentile(starts, 100).Describe())});
}

void MeasureMinimised() {
  const VirtualDisplay display;
  RunningProgram program;
  const std::string window = VirtualDisplay::GameWindow();
  std::this_thread::sleep_for(kLoadingTime);
  // Without a window manager, this is what minimising comes to.
  VirtualDisplay::Xdotool({"windowunmap", "--sync", window});
  std::this_thread::sleep_for(kSettlingTime);

  const Timing before = program.Spent();
  std::this_thread::sleep_for(kMinimisedTime);
  const Timing spent = program.Spent() - before;
  Print({"Minimised", 100 * spent.processor / spent.real, "% of a core", Row::Bound::Under, 1,
         spent.Describe()});
}

}  // namespace sous
