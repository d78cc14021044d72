/*
 * Measures how fast the game plays, draws, loads its scenes and saves, and prints each figure
 * beside its bound. Playing is timed frame by frame through onFrame, without drawing. Drawing and
 * saving go through TimeCalls, which is given the work as functions. Each scene load gets a
 * process of its own, as a second load in the same one would find pictures already in the caches.
 */
#include <algorithm>

#include "bench/bare_loop.h"
#include "bench/bench_game.h"
#include "bench/measures.h"
#include "bench/own_process.h"
#include "bench/table.h"
#include "engine/scene/world.h"
#include "game/content/so_container.h"
#include "game/play/gameplay_controller.h"
#include "game/records/db_controller.h"
#include "pilot/board_player.h"
#include "pilot/running_game.h"

namespace sous {
namespace {

using enum Row::Bound;

constexpr int kPlayedGames = 5;
constexpr int kSceneTrips = 5;
constexpr int kIngredientKinds = 5;
constexpr float kGlanceTime = 0.5f;

/// The most blocks that a board can hold: single ones, with one free column to keep the rows.
std::deque<IngredientBoardDB> FullBoard() {
  const Vec2i size = SOContainer::LevelSO().boardSize;
  std::deque<IngredientBoardDB> blocks;
  for (int y = 0; y < size.y; ++y) {
    // Starts at 1, so column 0 is the free one.
    for (int x = 1; x < size.x; ++x) {
      // Neighbours in a row or a column always differ in kind, because their sums differ by one.
      // In row 0, column 4 gives 1 + 4 = 5 and column 5 wraps round to 1 + 0 = 1.
      const auto kind = static_cast<IngredientType>(1 + ((x + y) % kIngredientKinds));
      blocks.emplace_back(BlockType::Ingredient, kind, Vec2i(x, y), 1);
    }
  }
  return blocks;
}

/// Straight from the loading screen, so that none of its pictures and glyphs has been loaded.
Timing TimeSceneLoad(GameSceneType scene) {
  BenchGame bench;
  bench.game.Launch();
  SkipTutorials();
  MakeVeteran();
  // Draws now and then while the records load, so that the loading screen's own pictures are not
  // counted in the scene's time.
  while (!DBController::IsInitialized()) {
    bench.game.Wait(kGlanceTime);
    bench.Show();
  }
  World::Current().RequestScene(EnumName(scene));
  // The request itself is left out; the time covers the one frame that follows it, up to its last
  // pixel.
  const Timing began = Timing::Now();
  bench.RunAndShowFrame();
  return Timing::Now() - began;
}

void MeasurePlayWith(BenchGame::Save save, std::string_view where) {
  BenchGame bench(save);
  bench.game.LaunchAtHome();
  MakeRich();
  std::vector<Timing> frames;
  // Set after the launch, so that the frames of starting up are not counted.
  bench.onFrame = [&](const Timing& frame) { frames.push_back(frame); };
  bench.PlayGames(kPlayedGames);

  // The time that the frames stand for in the game, in milliseconds. If they stand for 300,000 ms
  // and took 1000 ms to run, the game ran at 300 times real time.
  const double played = frames.size() * Driver::kFrameSeconds * kMillisecondsPerSecond;
  Timing spent;
  for (const Timing& frame : frames) spent = spent + frame;
  Print({fmt::format("A game without drawing, saved {}", where), played / spent.real, "x real time",
         AtLeast, 300,
         fmt::format("{} games, {} frames; {:.0f}x by processor time", kPlayedGames, frames.size(),
                     played / spent.processor)});
  // One frame in a hundred may be slower than this; the slowest of all is told in the details.
  const Timing most = Percentile(frames, 99);
  Print({"99% of its frames", most.real, " ms", Under, 0.5,
         fmt::format("{}; the slowest {}", most.Describe(), Percentile(frames, 100).Describe())});
}

}  // namespace

void MeasurePlay() {
  MeasurePlayWith(BenchGame::Save::InMemory, "in memory");
  // More than one frame in a hundred saves, so here the second figure is that of a synced write.
  MeasurePlayWith(BenchGame::Save::OnDisk, "on disk");
}

void MeasureDrawing() {
  BenchGame bench;
  bench.game.LaunchAtHome();
  bench.Open(GameSceneType::GameScene);
  while (!GameplayController::IsUserTurn()) bench.game.Frames();
  // The board is filled on the player's turn, and the wait after it lets the game run on for a
  // moment before the timing.
  ReplaceBlocks(FullBoard());
  bench.game.Wait(kGlanceTime);

  // As large as the game's screen, so that both fill the same number of pixels.
  BareLoop bare(bench.game.device.screen.Size());
  // The results come in the order of the functions: the game first, the bare loop second.
  const auto timings = TimeCalls({[&] { bench.RunAndShowFrame(); }, [&] { bare.DrawFrame(); }});
  Print({"A drawn frame of a full board", timings[0].real / timings[1].real, "x a bare loop",
         AtMost, 2, fmt::format("{} against {}", timings[0].Describe(), timings[1].Describe())});
}

void MeasureSceneLoads() {
  using enum GameSceneType;
  std::vector<Timing> home;
  std::vector<Timing> game;
  for (int trip = 0; trip < kSceneTrips; ++trip) {
    home.push_back(GetFromOwnProcess([] { return TimeSceneLoad(HomeScene); }));
    game.push_back(GetFromOwnProcess([] { return TimeSceneLoad(GameScene); }));
  }
  // The larger of the two medians is held against the bound, so both scenes have to keep it.
  Print({"The slowest scene load, drawn once", std::max(Median(home).real, Median(game).real),
         " ms", Under, 100,
         fmt::format("home {}, game {}", Median(home).Describe(), Median(game).Describe())});
}

void MeasureSaving() {
  BenchGame bench;
  bench.game.LaunchAtHome();
  MakeVeteran();
  Store& store = bench.game.device.store;
  // Its length changes, as with a new score, so that every page of it must be written.
  const auto save = [&] {
    UserRecord().userName = UserRecord().userName.empty() ? "Chef" : "";
    UserRecord().SaveItself();
    // Part of the timed work, so the figure holds the commit as well as the making of the record.
    store.Commit();
  };
  const Timing saving = TimeCalls({save}).front();
  Print({fmt::format("Saving a player record of {} games", kVeteranGames), saving.real, " ms",
         Under, 4,
         fmt::format("{} for {} bytes, synced", saving.Describe(),
                     store.GetString(DBKey::USER_DB)->size())});
}

}  // namespace sous
