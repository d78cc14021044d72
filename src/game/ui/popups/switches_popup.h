#pragma once

#include <array>

#include "game/ui/popups/popup_base.h"

namespace sous {

/// A popup with the sound, music and vibration switches: the pause and the settings popup.
class SwitchesPopup : public PopupBase {
 public:
  /// What shows while a switch is off, then while it is on.
  using SwitchLooks = std::array<Ref<Node>, 2>;

  SwitchLooks SoundSwitch;
  SwitchLooks MusicSwitch;
  SwitchLooks VibrationSwitch;
  Ref<Button> SoundSwitchButton;
  Ref<Button> MusicSwitchButton;
  Ref<Button> VibrationSwitchButton;

 protected:
  /// Shows the stored switches and binds their buttons.
  void HandleBeforeShow() override;
  void HandleAfterHide() override;

 private:
  void SwitchSound();
  void SwitchMusic();
  void SwitchVibration();
  void OnSwitched() const;
  void ShowSwitches() const;
};

}  // namespace sous
