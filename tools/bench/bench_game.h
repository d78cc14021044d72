#pragma once

#include <functional>

#include "bench/timing.h"
#include "game/common/game_scenes.h"
#include "sandbox/temp_folder.h"
#include "soak/steady_player.h"

namespace sous {

/// The real game and a player for it. It has not started yet.
class BenchGame {
 private:
  TempFolder data;
  Tally tally;

 public:
  enum class Save { OnDisk, InMemory };

  explicit BenchGame(Save save = Save::OnDisk);

  /// Loads it anew, and runs until it has come in.
  void Open(GameSceneType scene);
  /// From the home or the game scene, each up to its loss and out again.
  void PlayGames(int count);
  /// Draws the present frame, and waits for its last pixel.
  void Show();
  /// One turn of the main loop, unwatched.
  void RunAndShowFrame();

  WatchedGame game;
  SteadyPlayer player{game, 1};
  /// Told the time of each frame, which leaves out the player's thinking and the watch.
  std::function<void(const Timing&)> onFrame;

 private:
  Timing frameBegan;
};

inline constexpr int kVeteranGames = 10'000;
/// Puts that many scores into the player's history, a few for each day.
void MakeVeteran();

}  // namespace sous
