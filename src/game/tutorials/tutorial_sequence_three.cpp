/*
 * Leads through the home screen in six steps: a dimmed introduction, four stops where a hand taps
 * at a spot, and a dimmed closing. The first and last step run on time and call `NextStep`
 * themselves. The stops return once the hand is up, and its continuation, `MoveOn`, clears it and
 * starts the next step.
 */
#include "game/tutorials/tutorial_sequence_three.h"

#include "engine/draw/camera.h"
#include "game/guide/tutorial_manager.h"
#include "game/home/home_controller.h"

namespace sous {
namespace {

constexpr float kDimmed = 0.7f;
constexpr float kIntroductionTime = 3;
constexpr float kClosingTime = 1;
constexpr Vec2 kAboveChefSpot{0, 200 / kPixelsPerUnit};

}  // namespace

Task<> TutorialSequenceThree::SwitchStep() {
  using Self = TutorialSequenceThree;
  return RunScript<Self>({&Self::JoinStep1, &Self::JoinStep2, &Self::JoinStep3, &Self::JoinStep4,
                          &Self::JoinStep5, &Self::JoinStep6},
                         true);
}

Task<> TutorialSequenceThree::JoinStep1() {
  TutorialManager::SetActiveFading(true, kDimmed);
  SetTutorialStory(true);
  co_await Seconds(kIntroductionTime);
  TutorialManager::Instance()->DisableStoryContentBox();
  co_await NextStep();
}

Task<> TutorialSequenceThree::JoinStep2() {
  // The introduction does not need the home screen, so it may still be missing here; the dimming
  // is lifted only once there is something to see.
  co_await Until(HomeController::HasInstance);
  TutorialManager::SetActiveFading(true, 0);
  co_await PointAt(&HomeController::BtnScore);
}

Task<> TutorialSequenceThree::JoinStep3() { return PointAt(&HomeController::BtnRecipe); }

Task<> TutorialSequenceThree::JoinStep4() { return PointAt(&HomeController::BtnShop); }

Task<> TutorialSequenceThree::JoinStep5() {
  return PointAt(&HomeController::BtnCharacterTutorialTap, kAboveChefSpot);
}

Task<> TutorialSequenceThree::JoinStep6() {
  TutorialManager::SetActiveFading(true, kDimmed);
  SetTutorialStory(true);
  co_await Seconds(kClosingTime);
  co_await NextStep();
}

// `spot` is a pointer to member, so a step can name its target before a `HomeController` exists;
// it is resolved only after the wait.
Task<> TutorialSequenceThree::PointAt(Ref<Node> HomeController::* spot, Vec2 offset) {
  co_await Until(HomeController::HasInstance);
  SetTutorialStory(true);
  const Vec2 position = (*HomeController::Instance().*spot)->Position() + offset;
  currentHand = TutorialManager::Instance()->SpawnTutorHand(true);
  currentHand->InitializedJustPosition(position, TutorialHand::AnimTap(),
                                       Continuation(&TutorialSequenceThree::MoveOn));
}

// Hand and text go before `NextStep`, since the next stop puts up its own.
Task<> TutorialSequenceThree::MoveOn() {
  co_await NextFrame();
  TutorialManager::Instance()->DespawnHand();
  TutorialManager::Instance()->DisableStoryContentBox();
  co_await NextStep();
}

}  // namespace sous
