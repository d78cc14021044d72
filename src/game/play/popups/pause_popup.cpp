/*
 * Pauses the game and leads out of the pause by resuming, going home or replaying. The state
 * becomes Pausing before the popup opens and returns to Playing through the callback of its
 * closing. Home and Replay leave the state alone, as the scene changes.
 */
#include "game/play/popups/pause_popup.h"

#include <string>

#include "game/audio/audio_controller.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/gameplay_controller.h"
#include "game/records/db_controller.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {

void PausePopup::HandleBeforeShow() {
  SwitchesPopup::HandleBeforeShow();
  RegisterEventButton(BackHomeButton, {this, &PausePopup::BackHome});
  RegisterEventButton(ResumeButton, {this, &PausePopup::Resume});
  RegisterEventButton(ReplayButton, {this, &PausePopup::Replay});
  ScoreTextTMP->SetText(std::to_string(RunRecord().CurrentScore()));
}

void PausePopup::HandleAfterHide() {
  SwitchesPopup::HandleAfterHide();
  for (const auto& button : {BackHomeButton, ResumeButton, ReplayButton}) {
    RegisterEventButton(button);
  }
}

// Unlike the other two, this has no IsOpened test, because its button also answers while the popup
// is coming in.
void PausePopup::Resume() {
  AudioController::PlayClick();
  PopupClosesItself([] {
    // The pass behind the popup may have lost the game meanwhile.
    if (GameplayController::GameState() != GameState::Pausing) return;
    GameplayController::Instance()->SetGameState(GameState::Playing);
  });
}

void PausePopup::BackHome() {
  if (!IsOpened()) return;
  AudioController::PlayClick();
  GameplayController::Instance()->OnBackHomeScene();
  PopupClosesItself();
}

void PausePopup::Replay() {
  if (!IsOpened()) return;
  AudioController::PlayClick();
  // Home keeps the run to be continued. Replay marks it ended first, so that StartScreen finds an
  // ended run and begins a new one.
  RunRecord().SetEndgame();
  GameplayController::Instance()->OnReplayGame();
  PopupClosesItself();
}

void PauseButtonView::PauseGame() {
  if (GameplayController::GameState() != GameState::Playing ||
      CustomerController::customerOrderState() != CustomerOrderState::Ordering) {
    return;
  }
  // Leaving Playing also cancels a drag and fails the turn tests, so the board takes no moves
  // behind the popup.
  GameplayController::Instance()->SetGameState(GameState::Pausing);
  AudioController::PlayClick();
  GameplayPopupHandler::Instance()->ShowPopupType(PopupType::PausePopup);
}

void PauseButtonView::OnEnable() {
  PauseButton->onClick.Set(PauseGame);
  PauseButton->GetNode().SetActive(UserRecord().IsTutorialCompleted());
}

}  // namespace sous
