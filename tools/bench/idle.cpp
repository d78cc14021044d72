#include <array>
#include <chrono>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "bench/measures.h"
#include "bench/own_process.h"
#include "bench/picture_loop.h"
#include "bench/running_program.h"
#include "bench/table.h"
#include "pilot/running_game.h"
#include "sandbox/virtual_display.h"
#include "soak/watched_game.h"

// What a screen left alone costs in a real window, against the least that a window can show.

namespace sous {
namespace {

using namespace std::chrono_literals;

constexpr std::array kWindowSizes{Vec2i(1008, 1792), Vec2i(540, 960)};
/// Room for the largest window.
constexpr Vec2i kDisplaySize{1100, 1900};
constexpr int kFramesPerSecond = 60;
constexpr double kMostOfTheLoop = 1.5;
constexpr auto kWarmingTime = 2s;
/// From the start to the home screen at rest, and from the tap on the board waiting for a move.
constexpr auto kLoadingTime = 12s;
constexpr auto kMeasuredTime = 8s;
constexpr double kPercent = 100;

double ShareOfACore(const Timing& spent) { return kPercent * spent.processor / spent.real; }

Timing MeasureLoop(Vec2i size) {
  return GetFromOwnProcess([size] {
    PictureLoop loop(size, kFramesPerSecond);
    loop.Run(kWarmingTime);
    const Timing before = Timing::Now();
    loop.Run(kMeasuredTime);
    return Timing::Now() - before;
  });
}

/// Saves a player who is past the tutorials, and gives where the button to play lies.
Vec2 SaveVeteran(const std::filesystem::path& dataHome, Vec2i size) {
  return GetFromOwnProcess([&] {
    Tally tally;
    WatchedGame game(
        {.dataFolder = dataHome / "sous-slide",
         .screenSize = size,
         .utc = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())},
        tally);
    game.LaunchAtHome();
    game.Wait(1);
    const Vec2 play = game.FindButton("ButtonPlay").value().center;
    game.Quit();
    return play;
  });
}

Timing SpentWhileIdle(RunningProgram& program) {
  const Timing before = program.Spent();
  std::this_thread::sleep_for(kMeasuredTime);
  return program.Spent() - before;
}

void PrintIdle(std::string_view screen, Vec2i size, const Timing& spent, const Timing& loop) {
  Print({fmt::format("{}, {} x {}", screen, size.x, size.y),
         ShareOfACore(spent) / ShareOfACore(loop), "x the picture loop", Row::Bound::AtMost,
         kMostOfTheLoop,
         fmt::format("{:.0f}% of a core, the loop {:.0f}%", ShareOfACore(spent),
                     ShareOfACore(loop))});
}

void MeasureIdleAt(Vec2i size) {
  const TempFolder dataHome;
  const Vec2 play = SaveVeteran(dataHome.Path(), size);
  const Timing loop = MeasureLoop(size);

  RunningProgram program(dataHome.Path());
  const std::string window = VirtualDisplay::GameWindow();
  VirtualDisplay::Xdotool({"windowsize", window, std::to_string(size.x), std::to_string(size.y)});
  std::this_thread::sleep_for(kLoadingTime);
  const Timing home = SpentWhileIdle(program);
  VirtualDisplay::Xdotool({"mousemove", "--window", window, std::to_string(std::lround(play.x)),
                           std::to_string(std::lround(play.y)), "click", "1"});
  std::this_thread::sleep_for(kLoadingTime);
  const Timing board = SpentWhileIdle(program);

  PrintIdle("Idle home screen", size, home, loop);
  PrintIdle("Idle board, waiting for a move", size, board, loop);
}

}  // namespace

void MeasureIdle() {
  const VirtualDisplay display(kDisplaySize.x, kDisplaySize.y);
  for (const Vec2i size : kWindowSizes) MeasureIdleAt(size);
}

}  // namespace sous
