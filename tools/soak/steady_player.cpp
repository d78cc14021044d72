/*
 * Plays by looking at the state of the game anew in each round and doing the one thing that fits:
 * answer a popup, make a move, pick a target or let a frame pass. PlayGame ends at the lose popup
 * and LeaveGame goes on from there, so they are called in turn. Their loops have no limit of their
 * own: a hang ends with the exception that WatchedGame throws from the frames they run.
 */
#include "soak/steady_player.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/play/board/board_controller.h"
#include "game/play/gameplay_controller.h"
#include "pilot/board_player.h"
#include "pilot/running_game.h"

namespace sous {
namespace {

constexpr float kGlanceTime = 0.6f;
constexpr int kAidRate = 5;
constexpr std::array kAidButtons{"btnBoosterOverheat", "btnBoosterGodSlice", "btnBoosterFrozen",
                                 "btnUsePowerSkill"};
constexpr std::array kAnswerButtons{"AdReviveButton", "NoThankButton", "ContinueButton",
                                    "SkipAdButton",   "CloseAdButton", "btnConfirm"};

bool IsGameOver() {
  // Both must hold, so that PlayGame hands over only once the popup is open.
  return GameplayController::GameState() == GameState::Lose && IsPopupOpen(PopupType::LosePopup);
}

}  // namespace

void SteadyPlayer::PlayGame() {
  while (!IsGameOver()) {
    if (game.GetApp().IsSuspended() || GameplayController::GameState() != GameState::Playing) {
      AnswerPopups();
      if (IsInScene(GameSceneType::HomeScene)) game.TryTap("ButtonPlay");
    } else if (GameplayController::IsUserTurn()) {
      TakeTurn();
    } else if (WatchedGame::BoardAwaitsInput()) {
      PickTarget();
    } else {
      game.Frames();
    }
  }
}

void SteadyPlayer::LeaveGame() {
  while (GameplayController::GameState() == GameState::Lose) {
    // A tap that finds no button to press does nothing. The wait in AnswerPopups then lets time
    // pass before the next try.
    game.TryTap(dice.OneIn(2) ? "HomeButton" : "ReplayButton");
    AnswerPopups();
  }
}

void SteadyPlayer::TakeTurn() {
  // If the chosen aid cannot be pressed, the turn is still the player's, and PlayGame comes back
  // here for a new draw.
  if (dice.OneIn(kAidRate)) {
    game.TryTap(dice.Pick(kAidButtons));
  } else {
    // With a rate of 4, one move in four is drawn from all the legal ones. The test for 0 comes
    // first, so that the dice is never asked for one in none.
    PlayMove(game,
             blunderRate > 0 && dice.OneIn(blunderRate) ? dice.Pick(LegalMoves()) : BestMove());
  }
}

void SteadyPlayer::PickTarget() {
  const Vec2i cell = dice.Pick(BoardController::Instance()->LstIngredients())->GridPos();
  game.Wait(kGlanceTime);
  game.TapAt(ScreenPointOfCell(cell));
}

void SteadyPlayer::AnswerPopups() {
  game.Wait(kGlanceTime);
  std::vector<ShownButton> answers = ShownButtons();
  std::erase_if(answers, [](const ShownButton& button) {
    return std::ranges::count(kAnswerButtons, button.name) == 0 || !button.CanBePressed();
  });
  if (!answers.empty()) game.TapAt(dice.Pick(answers).center);
}

}  // namespace sous
