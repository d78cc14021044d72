#pragma once

#include <string_view>
#include <vector>

#include "game/play/board/board_controller.h"
#include "game/play/gameplay_controller.h"
#include "pilot/board_player.h"
#include "support/game_test.h"

namespace sous {

/// The game scene, for a player who is past the tutorials.
class PlayTest : public GameTest {
 public:
  using GameTest::GameTest;

  static bool IsLost() { return GameplayController::GameState() == GameState::Lose; }
  static BoardController& Board() { return *BoardController::Instance(); }

  /// Starts the game, opens the game scene and waits for the player's first turn.
  void StartPlaying();
  /// Opens the game scene of a game that is running.
  void OpenGameScene();

  /// Replaces the blocks; the last of `rows` is the bottom one. A run of one letter is a block: a
  /// to e are the ingredients, in either case so that two of a kind can touch. `!` is an Overheat,
  /// `/` a GodSlice and `*` a Frozen block, and `.` is a free cell.
  void SetBoard(const std::vector<std::string_view>& rows);

  [[nodiscard]] bool WaitForTurn() { return WaitUntil(GameplayController::IsUserTurn); }
  /// Waits for the player's turn or the loss. In a turn, the board must be sound.
  void Settle();
  /// Drags the block on that cell, then `Settle`s.
  void Play(int column, int row, int toColumn);
  /// Fills the board to the top and makes a move whose pass will lose the game.
  void MakeLosingMove();
  /// The same, up to the loss.
  void LoseGame();
};

}  // namespace sous
