#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <malloc.h>
#include <sys/resource.h>

#include "bench/bare_loop.h"
#include "bench/bench_game.h"
#include "bench/measures.h"
#include "bench/own_process.h"
#include "bench/table.h"
#include "engine/scene/world.h"
#include "game/play/board/board_controller.h"
#include "game/play/gameplay_controller.h"
#include "pilot/board_player.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/render/renderer.h"

namespace sous {
namespace {

constexpr double kKilo = 1024;
constexpr int kBareFrames = 100;
constexpr std::array kHomeButtons{"ButtonQuest",  "ButtonScore",         "ButtonShop",
                                  "ButtonRecipe", "ButtonCharacterSkin", "ButtonMenu"};
constexpr float kLookTime = 2;
/// Drawing every frame would take hours. A prime does not fall in step with any animation.
constexpr int kFramesBetweenDrawn = 997;
/// These fill the caches and the pools.
constexpr int kWarmUpGames = 10;
constexpr int kWarmUpTurns = 500;
constexpr int kCountedTurns = 2000;
constexpr int kCountedGames = 100;
/// The scores of the games, and a pool that needs one more object than ever before.
constexpr double kHarmlessMegabytes = 0.1;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / kKilo;
}

double PeakOfBareLoop() {
  BareLoop bare(HeadlessOptions().screenSize);
  for (int frame = 0; frame < kBareFrames; ++frame) bare.DrawFrame();
  return PeakMegabytes();
}

/// What the game holds at one moment.
struct Footprint {
  double megabytes = 0;
  std::size_t nodes = 0;
};

Footprint FootprintNow() {
  const struct mallinfo2 heap = mallinfo2();
  return {(heap.uordblks + heap.hblkhd) / kKilo / kKilo, World::Current().Root().Subtree().size()};
}

Footprint FootprintAtHome(BenchGame& bench) {
  bench.Open(GameSceneType::HomeScene);
  return FootprintNow();
}

void PrintGrowth(std::string what, const Footprint& before, const Footprint& after) {
  Print({std::move(what), after.megabytes - before.megabytes, " MB", Row::Bound::Under,
         kHarmlessMegabytes,
         fmt::format("allocated {:.2f} to {:.2f} MB, nodes {} to {}", before.megabytes,
                     after.megabytes, before.nodes, after.nodes)});
}

/// Sweeps the board whenever it fills up, until the game has had its turns.
void MeasureLongGame(BenchGame& bench) {
  int turns = 0;
  bool wasTurn = false;
  Footprint before;
  Footprint after;
  bench.onFrame = [&](const Timing& /*frame*/) {
    const bool isTurn = GameplayController::IsUserTurn();
    if (std::exchange(wasTurn, isTurn) || !isTurn || ++turns > kWarmUpTurns + kCountedTurns) return;
    const BoardController& board = *BoardController::Instance();
    const auto isHigh = [&](const auto& block) {
      return 2 * block->GridPos().y > board.BoardSize().y;
    };
    if (std::ranges::any_of(board.LstIngredients(), isHigh)) {
      ReplaceBlocks({{BlockType::Ingredient, IngredientType::Ingredient1, {0, 0}, 1}});
    }
    if (turns == kWarmUpTurns) before = FootprintNow();
    if (turns == kWarmUpTurns + kCountedTurns) after = FootprintNow();
  };
  bench.PlayGames(1);
  bench.onFrame = nullptr;
  if (after.nodes == 0) throw std::runtime_error("the long game was lost early");
  PrintGrowth(fmt::format("Growth over {} turns of one game", kCountedTurns), before, after);
}

void VisitHomePopups(BenchGame& bench) {
  for (const char* button : kHomeButtons) {
    bench.Open(GameSceneType::HomeScene);
    bench.game.Tap(button);
    bench.game.Wait(kLookTime);
    bench.Show();
  }
  bench.Open(GameSceneType::HomeScene);
}

void MeasurePeak() {
  const double bare = GetFromOwnProcess(PeakOfBareLoop);

  BenchGame bench;
  HeadlessDevice& device = bench.game.device;
  // The headless device decodes no sounds, but their memory counts.
  MixerSound speaker(device.assets, device.log);
  bench.onFrame = [&, frames = 0](const Timing& /*frame*/) mutable {
    for (const std::string& clip : device.sound.TakePlayed()) speaker.Play(clip, 1, false);
    if (frames++ % kFramesBetweenDrawn == 0) bench.Show();
  };
  bench.game.LaunchAtHome();
  MakeRich();
  VisitHomePopups(bench);
  bench.PlayGames(kCountedGames);
  Print({"Peak memory above the bare loop", PeakMegabytes() - bare, " MB", Row::Bound::AtMost, 100,
         fmt::format("{:.0f} MB against {:.0f} MB in {} games; textures {:.0f} MB", PeakMegabytes(),
                     bare, kCountedGames,
                     device.screen.GetRenderer().TextureBytes() / kKilo / kKilo)});
}

/// Without pictures and sounds: their caches fill by megabytes at a time, and would hide a leak.
void MeasureGrowth() {
  BenchGame bench(BenchGame::Save::InMemory);
  bench.game.LaunchAtHome();
  MakeRich();
  bench.PlayGames(kWarmUpGames);
  const Footprint before = FootprintAtHome(bench);
  bench.PlayGames(kCountedGames);
  PrintGrowth(fmt::format("Growth over {} games", kCountedGames), before, FootprintAtHome(bench));
  MeasureLongGame(bench);
}

}  // namespace

void MeasureMemory() {
  RunInOwnProcess(MeasurePeak);
  RunInOwnProcess(MeasureGrowth);
}

}  // namespace sous
