#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "engine/ui/image.h"
#include "game/guide/tutorial_content_box.h"
#include "game/guide/tutorial_hand.h"
#include "game/guide/tutorial_sequence_base.h"

namespace sous {

// The tutorials that have a script.
inline constexpr int kBoardTutorial = 1;
inline constexpr int kFirstGameTutorial = 2;
inline constexpr int kHomeTourTutorial = 3;

/// Runs the first tutorial that the player has not completed, and lends it the dimming layer, the
/// hand and the story box.
class TutorialManager : public PersistentSingleton<TutorialManager> {
 public:
  /// The script for a tutorial id and its number of steps; none for an id without one.
  using SequenceFactory = std::function<std::shared_ptr<TutorialSequenceBase>(int id, int maxStep)>;

  static bool IsRunningTutorial() { return static_cast<bool>(CurTutorialSeq()); }
  static Ref<TutorialSequenceBase> CurTutorialSeq();
  /// False only while the board tutorial stages the game screen itself.
  static bool CheckConditionPlayingNormal();
  /// In the board tutorial only its target block may be dragged.
  static bool ConditionDrag(const Component& ingredient);
  static void SetActiveFading(bool status, float alpha);
  /// Gives the player record an entry for every tutorial of the settings, in their order.
  static void EnsureStoredEntries();

  void StartTutorial() { LaunchInApp(RunTutorial()); }
  void NextTutorial() { StartTutorial(); }
  void SetTutorialCompleted(int currentTutorialId);

  /// The hand is hidden until it is placed.
  TutorialHand& SpawnTutorHand(bool IsFading);
  void DespawnHand() const;
  void SpawnStoryContentBox(int spot, std::string content, const Template& prefab, bool isActive);
  void HideStoryContentBox() const;
  void DisableStoryContentBox() const;

  SequenceFactory createSequence;
  Ref<Node> canvas;
  /// While it shows, however transparent, it keeps the pointer from the UI below.
  Ref<UnmaskImage> FadingScreen;
  Ref<Node> TutorHandParent;
  TemplateOf<TutorialContentBox> TutorialContentBoxPrefab;
  TemplateOf<TutorialHand> TutorHandPrefab;
  /// One for each `StorySpot` but None.
  std::vector<Ref<Node>> TutorBoxParentSpots;

 private:
  void OnStart() override { Launch(PrepareEntries()); }
  Task<> PrepareEntries();
  Task<> RunTutorial();
  void DisableTutorial() { sequence.reset(); }

  std::shared_ptr<TutorialSequenceBase> sequence;
  const TutorialData* CurTutorialData = nullptr;
  Ref<TutorialHand> CurrentHand;
  Ref<TutorialContentBox> CurrentContentBox;
};

}  // namespace sous
