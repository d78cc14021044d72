#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "soak/dice.h"
#include "soak/watched_game.h"

namespace sous {

/// Does anything at any time. It leans towards shown buttons and legal moves, or it would never
/// get far.
class RandomPlayer {
 public:
  RandomPlayer(WatchedGame& game, std::uint64_t seed) : game(game), dice(seed) {}

  /// One gesture, or a wait.
  void Act();
  /// Now and then changes what lies around the game: the window, the day, the advertisements, the
  /// frame rate, or whether it runs at all.
  void Meddle();
  /// Of those that a press would reach, it prefers the ones it has pressed least.
  void PressButton();

 private:
  void UseBoard();
  void TapAnywhere();
  void Swipe();
  void DoubleTap();
  void UseTwoFingers();
  void TurnWheel();
  void Idle();
  /// Mostly by lifting the finger; otherwise the focus goes, or another finger comes first.
  void EndPress();
  void ChangeDay();

  Vec2 AnyPoint();
  /// On a button or a block.
  Vec2 TemptingPoint();

  WatchedGame& game;
  Dice dice;
  std::map<std::string, int> presses;
  /// While it lasts, the player keeps to the board, so that some games reach their end.
  int absorbedActs = 0;
};

}  // namespace sous
