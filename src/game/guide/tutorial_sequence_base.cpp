/*
 * Walks a tutorial step by step: `Initialize` starts at step 1, `NextStep` moves on, and a number
 * past the last script ends it through `OnCompleted`.
 */
#include "game/guide/tutorial_sequence_base.h"

#include <limits>
#include <utility>

#include "game/guide/tutorial_manager.h"

namespace sous {
namespace {

constexpr int kStepWithoutScript = std::numeric_limits<int>::max();

}  // namespace

Task<> TutorialSequenceBase::Initialize(TutorialData tutorial) {
  tutorialCTS.emplace();
  tutorialData = std::move(tutorial);
  ingreTarget = nullptr;
  completeDish = false;
  co_await OnStart();
}

void TutorialSequenceBase::SetTutorialStory(bool isActive) {
  if (!currentStepData || currentStepData->StepType != TutorialSettingSO::StepType::Story) return;
  // None is 0, so Top (1) takes place 0 and Popup (4) takes place 3.
  TutorialManager::Instance()->SpawnStoryContentBox(
      static_cast<int>(currentStepData->StorySpot) - 1, currentStepData->Content, {}, isActive);
}

void TutorialSequenceBase::OnCompleted(bool autoNext) {
  isFinished = true;
  // This drops the manager's share of the sequence; the share held by the running step keeps the
  // object alive for the lines below.
  TutorialManager::Instance()->SetTutorialCompleted(CurrentTutorialId);
  if (autoNext) TutorialManager::Instance()->NextTutorial();
  if (tutorialCTS) tutorialCTS->Cancel();
  tutorialCTS.reset();
}

bool TutorialSequenceBase::ConditionDrag(const Component& ingredient) const {
  return ingreTarget.Get() == &ingredient;
}

Task<> TutorialSequenceBase::OnStart() {
  isStarted = true;
  GoToStep(1);
  co_await SwitchStep();
}

Task<> TutorialSequenceBase::NextStep() {
  if (tutorialData.Enable) {
    GoToStep(step + 1);
  } else {
    // With five steps, a tutorial that is off runs 1, then 5, then the number without a script,
    // which completes it.
    GoToStep(step < maxStep ? maxStep : kStepWithoutScript);
  }
  if (!isFinished) co_await SwitchStep();
}

void TutorialSequenceBase::GoToStep(int number) {
  step = number;
  // Points into the sequence's own copy of the data; null past its last step.
  currentStepData = number <= tutorialData.MaxStep() ? &tutorialData.Steps[number - 1] : nullptr;
}

}  // namespace sous
