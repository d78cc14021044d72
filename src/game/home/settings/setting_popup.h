#pragma once

#include "game/ui/popups/switches_popup.h"

namespace sous {

/// The three switches, and the way out of the game.
class SettingPopup : public SwitchesPopup {
 public:
  Ref<Button> CloseButton;
  Ref<Button> ExitButton;

 private:
  void HandleBeforeShow() override { InitializeSettings(); }
  void HandleAfterHide() override;
  void InitializeSettings();
  void ExitGame();
  void ClosePopup();
};

}  // namespace sous
