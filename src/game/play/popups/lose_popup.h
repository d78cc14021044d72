#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "game/ui/load_skele_character_skin.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

class GameplayController;

/// The score of the game that has ended, beside the best one, which already counts it.
class LosePopup : public PopupBase {
 public:
  Ref<Button> GetHomeButton() const { return HomeButton; }

  Ref<Button> HomeButton;
  Ref<Button> ReplayButton;
  Ref<Text> ScoreTextTMP;
  Ref<Text> BestScoreTextTMP;
  Ref<LoadSkeleCharacterSkin> loadSkeleCharacter;
  /// Shown for a new best score only.
  Ref<Node> celebration;
  std::vector<Ref<Node>> Layouts;

 private:
  using Exit = void (GameplayController::*)();

  void HandleBeforeShow() override { InitializeGameOver(); }
  void HandleAfterHide() override;
  void InitializeGameOver();
  void SetGameScore();
  void LeaveThrough(Exit exit);

  bool IsSetGameScore = false;
};

}  // namespace sous
