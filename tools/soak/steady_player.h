#pragma once

#include <cstdint>

#include "soak/dice.h"
#include "soak/watched_game.h"

namespace sous {

/// Plays whole games the way they are meant to be played, looking one move ahead.
class SteadyPlayer {
 public:
  SteadyPlayer(WatchedGame& game, std::uint64_t seed) : game(game), dice(seed) {}

  /// From the home or the game scene up to the lose popup.
  void PlayGame();
  /// From the lose popup to the home scene or a new game.
  void LeaveGame();

  /// One move in this many is made without thought, which shortens a game. 0 for none.
  int blunderRate = 0;

 private:
  void TakeTurn();
  void PickTarget();
  void AnswerPopups();

  WatchedGame& game;
  Dice dice;
};

}  // namespace sous
