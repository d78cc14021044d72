/*
 * Fills the lose popup just before it shows and leaves the game by one of two exits of the
 * controller. Both buttons run the same steps in LeaveThrough and differ only in the member
 * function they pass.
 */
#include "game/play/popups/lose_popup.h"

#include <string>
#include <utility>

#include "game/audio/audio_controller.h"
#include "game/common/utility_manager.h"
#include "game/play/gameplay_controller.h"
#include "game/records/db_controller.h"

namespace sous {

void LosePopup::HandleAfterHide() {
  RegisterEventButton(HomeButton);
  RegisterEventButton(ReplayButton);
}

void LosePopup::InitializeGameOver() {
  const int score = RunRecord().CurrentScore();
  const int best = UserRecord().BestScore();
  // The best score already counts this game: a record of 300 meets a best of 300, so the test must
  // allow equality. Matching an older best counts as a new one too.
  const bool isBest = score >= best;
  loadSkeleCharacter->SetPoseType(isBest ? CharacterPoseType::ReachBestScore
                                         : CharacterPoseType::UnreachBestScore);
  BestScoreTextTMP->SetText((isBest ? "New Best Score: " : "Best Score: ") + std::to_string(best));
  AudioController::PlaySFX(isBest ? SFXAudioType::WinScore : SFXAudioType::LoseScore);
  celebration->SetActive(isBest);

  IsSetGameScore = false;
  ScoreTextTMP->SetText(std::to_string(score));
  RegisterEventButton(HomeButton,
                      {this, [this] { LeaveThrough(&GameplayController::OnBackHomeScene); }});
  RegisterEventButton(ReplayButton,
                      {this, [this] { LeaveThrough(&GameplayController::OnReplayGame); }});
  // LeaveThrough marks the first game completed only on the way out, so the first showing offers
  // Home alone.
  ReplayButton->GetNode().SetActive(UserRecord().isCompletedFirstGame);
  UtilityManager::UpdateCanvas(Layouts);
}

void LosePopup::SetGameScore() {
  if (!std::exchange(IsSetGameScore, true)) GameplayController::Instance()->EndRun();
}

void LosePopup::LeaveThrough(Exit exit) {
  // Ignores a second tap once the popup is closing.
  if (!IsOpened()) return;
  AudioController::PlayClick();
  UserRecord().SetCompletedFirstGame();
  SetGameScore();
  (*GameplayController::Instance().*exit)();
  PopupClosesItself();
}

}  // namespace sous
