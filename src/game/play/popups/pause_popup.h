#pragma once

#include "engine/ui/text.h"
#include "game/ui/popups/switches_popup.h"

namespace sous {

class PausePopup : public SwitchesPopup {
 public:
  Ref<Text> ScoreTextTMP;
  Ref<Button> BackHomeButton;
  Ref<Button> ResumeButton;
  Ref<Button> ReplayButton;

 private:
  void HandleBeforeShow() override;
  void HandleAfterHide() override;
  void Resume();
  /// The run is kept, and goes on at the next visit.
  void BackHome();
  void Replay();
};

/// Opens the pause popup. It stays hidden until the player is past the tutorials.
class PauseButtonView : public Component {
 public:
  static void PauseGame();

  Ref<Button> PauseButton;

 private:
  void OnEnable() override;
};

}  // namespace sous
