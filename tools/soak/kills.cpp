#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/scope_exit.h"
#include "pilot/running_game.h"
#include "soak/random_player.h"
#include "soak/runs.h"

namespace sous {
namespace {

/// The victim stores the number of each frame with it, so a save tells which frame it is from.
constexpr std::string_view kFrameKey = "SoakFrame";

constexpr int kLongestLifeFrames = 400;
constexpr int kLongestReprieveMicroseconds = 3000;
constexpr int kShoppingRate = 2;

/// What the victim tells of a frame, once that has been committed.
struct Report {
  int frame = 0;
  Holdings holdings;
  /// In this life.
  int purchases = 0;
  /// Skipping it costs coins and buys nothing that can be kept.
  bool adBreakIsOpen = false;
};

[[noreturn]] void PlayUntilKilled(const HeadlessOptions& options, int frame, int reports) {
  try {
    Tally tally;
    WatchedGame game(options, tally);
    game.frameSeconds = App::kLongestFrame;
    game.afterFrame = [&, lookOver = game.afterFrame] {
      const Report report{frame, Holdings::Current(), tally.purchases,
                          IsPopupOpen(PopupType::AdBreakPopup)};
      if (write(reports, &report, sizeof report) != sizeof report) _exit(EXIT_FAILURE);
      lookOver();
      game.device.store.SetInt(kFrameKey, ++frame);
    };
    game.LaunchAtHome();

    RandomPlayer player(game, options.seed);
    for (Dice dice(options.seed);;) {
      if (dice.OneIn(kShoppingRate)) game.TryTap("ButtonShop");
      if (IsPopupOpen(PopupType::ShopPopup)) {
        player.PressButton();
      } else {
        player.Act();
      }
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
  }
  _exit(EXIT_FAILURE);
}

/// Lets a child process play on from `last`, kills it, and gives its last report.
Report PlayAndKill(const HeadlessOptions& options, Report last, Dice& dice) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const auto [readEnd, writeEnd] = ends;
  const pid_t victim = fork();
  if (victim == 0) {
    close(readEnd);
    PlayUntilKilled(options, last.frame, writeEnd);
  }
  close(writeEnd);
  const ScopeExit closePipe([readEnd] { close(readEnd); });
  if (victim < 0) throw std::system_error(errno, std::generic_category(), "fork");

  const auto hear = [&] { return read(readEnd, &last, sizeof last) == sizeof last; };
  for (int left = dice.Range(0, kLongestLifeFrames); left > 0 && hear();) --left;
  std::this_thread::sleep_for(
      std::chrono::microseconds(dice.Range(0, kLongestReprieveMicroseconds)));
  kill(victim, SIGKILL);
  while (hear()) {
  }

  int status = 0;
  waitpid(victim, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error("the game ended before it was killed");
  }
  return last;
}

/// The save must be that of the last frame reported, or of the one after it.
void CheckSave(const Report& saved, const Report& last) {
  const bool isSound =
      saved.frame == last.frame
          ? saved.holdings == last.holdings
          : saved.frame == last.frame + 1 &&
                (last.adBreakIsOpen || !saved.holdings.PaidForNothingSince(last.holdings));
  if (isSound) return;
  throw std::runtime_error(fmt::format("frame {} ended with {}, but frame {} is saved with {}",
                                       last.frame, last.holdings.Describe(), saved.frame,
                                       saved.holdings.Describe()));
}

/// Starts the game on the save, and checks what it has loaded. A new player is made rich.
Report Restart(const HeadlessOptions& options, const std::optional<Report>& last, Tally& tally) {
  WatchedGame game(options, tally);
  game.frameSeconds = App::kLongestFrame;
  game.Launch();
  const int frame = game.device.store.GetInt(kFrameKey).value_or(0);
  if (last) {
    CheckSave({frame, Holdings::Current()}, *last);
  } else {
    SkipTutorials();
    MakeRich();
  }
  while (!IsInScene(GameSceneType::HomeScene)) game.Frames();
  const Report report{frame, Holdings::Current()};
  game.Quit();
  return report;
}

}  // namespace

void SoakKills(int count, std::uint64_t seed, Tally& tally) {
  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("sous-soak-{}", getpid());
  std::filesystem::remove_all(folder);
  Dice dice(seed);
  HeadlessOptions options{.dataFolder = folder, .seed = seed};
  Report saved = Restart(options, std::nullopt, tally);
  for (int kills = 0; kills < count; ++kills) {
    options.seed = dice.Range(0, std::numeric_limits<int>::max());
    options.utc += std::chrono::hours(dice.Range(1, 24));
    const Report last = PlayAndKill(options, saved, dice);
    tally.frames += last.frame - saved.frame;
    tally.purchases += last.purchases;
    saved = Restart(options, last, tally);
  }
  // After a fault it stays, to be looked at.
  std::filesystem::remove_all(folder);
}

}  // namespace sous
