/*
 * Runs a fresh installation under one of two players: one finishes whole games, the other acts at
 * random until enough frames have passed. The seed feeds the player's dice, and its remainders
 * also choose the setting, so that neighbouring seeds start differently.
 */
#include "soak/runs.h"

#include <array>

#include "game/progress/db_mapping_main.h"
#include "game/records/db_controller.h"
#include "pilot/running_game.h"
#include "soak/random_player.h"
#include "soak/steady_player.h"

namespace sous {
namespace {

/// A quick machine, a slow one and one that can hardly keep up.
constexpr std::array kMachinePaces{Driver::kFrameSeconds, 0.05f, App::kLongestFrame};

}  // namespace

void SoakGames(int count, std::uint64_t seed, Tally& tally) {
  WatchedGame game({.seed = seed}, tally);
  SteadyPlayer player(game, seed);
  // Seed 7 gets the slow machine, as 7 % 3 is 1.
  game.frameSeconds = kMachinePaces[seed % kMachinePaces.size()];
  game.LaunchAtHome();
  MakeRich();
  if (seed % 2 == 0) {
    DBMappingMain::UnlockCharacter(CharacterType::Leon);
    UserRecord().SetSelectCharacterSkin(CharacterType::Leon, CharacterSkinType::Skin1);
  }
  for (int played = 0; played < count; ++played) {
    player.PlayGame();
    player.LeaveGame();
  }
  game.Quit();
}

void SoakFrames(int count, std::uint64_t seed, Tally& tally) {
  WatchedGame game({.seed = seed}, tally);
  RandomPlayer player(game, seed);
  game.Launch();
  if (seed % 2 == 1) MakeRich();
  // Together the two remainders give different starts: seed 1 is rich and keeps the tutorials,
  // seed 2 has neither.
  if (seed % 3 != 1) SkipTutorials();
  // The tally already holds the frames of earlier shares, so the end is counted from there. The
  // last act may run past it.
  for (const std::int64_t end = tally.frames + count; tally.frames < end;) {
    player.Act();
    player.Meddle();
  }
  game.Quit();
}

}  // namespace sous
