/*
 * Asks the player record which tutorial is due, builds its sequence with `createSequence` and
 * awaits it. `sequence` is the shared state: while it is set a tutorial counts as running, and the
 * drag checks go through it. Completing one puts the hand, the story box and the dimming away,
 * drops the sequence and updates the record, from which `NextTutorial` starts over.
 */
#include "game/guide/tutorial_manager.h"

#include <utility>

#include "game/analytics/analytic_manager.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"

namespace sous {

// Null without a manager, so the static checks work in a scene that has none: no tutorial runs and
// every drag is allowed.
Ref<TutorialSequenceBase> TutorialManager::CurTutorialSeq() {
  return HasInstance() ? Instance()->sequence.get() : nullptr;
}

bool TutorialManager::CheckConditionPlayingNormal() {
  return !IsRunningTutorial() || CurTutorialSeq()->TutorialId() != kBoardTutorial;
}

bool TutorialManager::ConditionDrag(const Component& ingredient) {
  return CheckConditionPlayingNormal() || CurTutorialSeq()->ConditionDrag(ingredient);
}

void TutorialManager::SetActiveFading(bool status, float alpha) {
  UnmaskImage& fading = *Instance()->FadingScreen;
  fading.SetAlpha(alpha);
  fading.GetNode().SetActive(status);
}

void TutorialManager::EnsureStoredEntries() {
  for (const TutorialData& tutorial : SOContainer::TutorialSetting().Tutorials) {
    UserRecord().GetTutorial(tutorial.TutorialID);
  }
}

void TutorialManager::SetTutorialCompleted(int currentTutorialId) {
  SetActiveFading(false, 0);
  DespawnHand();
  DisableStoryContentBox();
  DisableTutorial();
  // The record has to be updated before `NextTutorial` runs, because that asks it which tutorial
  // comes next.
  UserRecord().SetCompletedTutorial(currentTutorialId);
}

TutorialHand& TutorialManager::SpawnTutorHand(bool IsFading) {
  // Made once and reused; the dimming layer gets its two windows along with it.
  if (!CurrentHand) {
    CurrentHand = TutorHandPrefab.Instantiate(*TutorHandParent);
    FadingScreen->windows = {CurrentHand->TapUnMaskUI, CurrentHand->DragUnMaskUI};
  }
  FadingScreen->GetNode().SetActive(IsFading);
  Node& hand = CurrentHand->GetNode();
  hand.SetParent(*TutorHandParent);
  hand.SetLocalScale(1).SetActive(false);
  return *CurrentHand;
}

void TutorialManager::DespawnHand() const {
  if (CurrentHand) CurrentHand->GetNode().SetActive(false);
}

void TutorialManager::SpawnStoryContentBox(int spot, std::string content,
                                           const Template& /*prefab*/, bool isActive) {
  // `at` throws for a spot without a place; 0 is Top and 3 is Popup.
  Node& place = *TutorBoxParentSpots.at(spot);
  if (!CurrentContentBox) CurrentContentBox = TutorialContentBoxPrefab.Instantiate(place);
  CurrentContentBox->GetNode().SetParent(place);
  CurrentContentBox->Initialize(std::move(content));
  // Comes after `Initialize`, which turns the box on and would otherwise undo a false `isActive`.
  CurrentContentBox->GetNode().SetActive(isActive);
}

void TutorialManager::HideStoryContentBox() const {
  if (CurrentContentBox) CurrentContentBox->GetNode().SetActive(false);
}

void TutorialManager::DisableStoryContentBox() const {
  if (CurrentContentBox) CurrentContentBox->GetNode().Destroy();
}

Task<> TutorialManager::PrepareEntries() {
  co_await Until(DBController::IsInitialized);
  EnsureStoredEntries();
  if (UserRecord().IsTutorialCompleted()) GetNode().SetActive(false);
}

Task<> TutorialManager::RunTutorial() {
  const auto [done, id] = UserRecord().CheckAllTutorialCompleted();
  if (done) co_return;
  SetActiveFading(false, 0);
  CurTutorialData = SOContainer::TutorialSetting().GetTutorial(id);
  if (!CurTutorialData) co_return;

  AnalyticManager::LogTutorialStep(id);
  // Null for an id without a script: then nothing is awaited and no tutorial counts as running.
  sequence = createSequence(id, CurTutorialData->MaxStep());
  // A share of its own: the manager may drop or replace the sequence while a step still runs.
  const std::shared_ptr<TutorialSequenceBase> running = sequence;
  if (running) co_await running->Initialize(*CurTutorialData);
}

}  // namespace sous
