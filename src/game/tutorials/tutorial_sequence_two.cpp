#include "game/tutorials/tutorial_sequence_two.h"

#include "engine/core/game_time.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/board/board_controller.h"
#include "game/play/popups/lose_popup.h"
#include "game/records/db_controller.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {
namespace {

constexpr float kReadingTime = 1;

}  // namespace

Task<> TutorialSequenceTwo::SwitchStep() {
  return RunScript<TutorialSequenceTwo>({&TutorialSequenceTwo::JoinStepOne}, false);
}

Task<> TutorialSequenceTwo::JoinStepOne() {
  // At once, so that a restart in the middle of the game does not come back here.
  UserRecord().SetCompletedTutorial(CurrentTutorialId);
  co_await Until([] { return static_cast<bool>(GameplayPopupHandler::Instance()); });
  losePopup = GameplayPopupHandler::Instance()->GetPopupWithType<LosePopup>(PopupType::LosePopup);
  co_await Until([this] { return !losePopup || losePopup->IsOpened(); });
  if (losePopup) co_await PointHome();
  co_await Until([] { return BoardController::BoardState() == BoardState::UserDrag; });
  co_await NextStep();
}

Task<> TutorialSequenceTwo::PointHome() {
  const Ref<TutorialManager> manager = TutorialManager::Instance();
  SetTutorialStory(true);
  co_await NextFrame();
  // The player may leave before the hand shows. All must then be gone before the home tour begins.
  co_await Until([this, readAt = Time().elapsed + kReadingTime] {
    return HasLeftTheGame() || Time().elapsed >= readAt;
  });
  if (!HasLeftTheGame()) {
    currentHand = manager->SpawnTutorHand(true);
    currentHand->InitializedScreenPosition(losePopup->GetHomeButton()->GetNode().Position(),
                                           TutorialHand::AnimTap(),
                                           Continuation(&TutorialSequenceTwo::PressHome));
  }
  co_await Until([this] { return HasLeftTheGame(); });
  manager->DespawnHand();
  manager->DisableStoryContentBox();
  // The layer went up with the hand, and would keep every touch from a home screen without a tour.
  TutorialManager::SetActiveFading(false, 0);
}

Task<> TutorialSequenceTwo::PressHome() {
  co_await NextFrame();
  if (HasLeftTheGame()) co_return;
  TutorialManager::Instance()->DespawnHand();
  losePopup->GetHomeButton()->onClick.Invoke();
}

bool TutorialSequenceTwo::HasLeftTheGame() const { return !losePopup || !losePopup->IsOpened(); }

}  // namespace sous
