/*
 * Runs the game for the measurements and times its frames. One hook notes the time before a frame
 * and another takes the difference after it, which goes to whatever function a measure has put
 * into onFrame. The rest brings the game into a known state: a scene, a number of played games, or
 * a long history of scores.
 */
#include "bench/bench_game.h"

#include <chrono>

#include "bench/bare_loop.h"
#include "engine/scene/world.h"
#include "game/records/db_controller.h"
#include "platform/render/renderer.h"

namespace sous {
namespace {

constexpr float kComingInTime = 2;
constexpr int kGamesPerDay = 10;
constexpr int kHighestScore = 50'000;

}  // namespace

// The folder and the tally are declared before the game, so both exist when it is built and
// outlive it.
BenchGame::BenchGame(Save save)
    : game({.dataFolder = save == Save::OnDisk ? std::optional(data.Path()) : std::nullopt},
           tally) {
  game.beforeFrame = [this] { frameBegan = Timing::Now(); };
  // The hook that was there is copied first and called last, so it still runs but adds nothing to
  // the time.
  game.afterFrame = [this, watch = game.afterFrame] {
    if (onFrame) onFrame(Timing::Now() - frameBegan);
    watch();
  };
}

void BenchGame::Open(GameSceneType scene) {
  World::Current().RequestScene(EnumName(scene));
  game.Wait(kComingInTime);
}

void BenchGame::PlayGames(int count) {
  for (int played = 0; played < count; ++played) {
    player.PlayGame();
    player.LeaveGame();
  }
}

void BenchGame::Show() {
  Renderer& renderer = game.device.screen.GetRenderer();
  renderer.Draw(game.Draw());
  renderer.Present();
  // Presenting may return while the drawing is still queued, and a timing would then end too
  // early.
  AwaitPixels();
}

void BenchGame::RunAndShowFrame() {
  game.GetApp().Frame(Driver::kFrameSeconds);
  Show();
}

void MakeVeteran() {
  using namespace std::chrono;
  const sys_days today = floor<days>(CurrentDevice().clock.UtcNow());
  // The fixed seed gives the same scores on each run.
  Random random(1);
  // Counts down to write the oldest day first: 9999 / 10 puts the first score 999 days ago, and 9
  // to 0 fall on today.
  for (int left = kVeteranGames - 1; left >= 0; --left) {
    const year_month_day date(today - days(left / kGamesPerDay));
    UserRecord().ScoreHistoryDB().UpdateScore(
        static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), random.Range(0, kHighestScore));
  }
  UserRecord().SaveItself();
}

}  // namespace sous
