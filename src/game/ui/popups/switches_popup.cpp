/*
 * Ties three switch buttons to the stored settings while their popup is up. A press changes the
 * setting first, and `OnSwitched` then redraws all rows from the record, so the looks follow what
 * is stored and are not flipped by themselves.
 */
#include "game/ui/popups/switches_popup.h"

#include "game/audio/audio_controller.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

void Show(const SwitchesPopup::SwitchLooks& looks, bool on) {
  // One look of the two is active at a time: with `on` true, index 0 is hidden and index 1 shown.
  looks[0]->SetActive(!on);
  looks[1]->SetActive(on);
}

}  // namespace

void SwitchesPopup::HandleBeforeShow() {
  // Read anew at each opening, since another popup of this class may have changed the same record.
  ShowSwitches();
  RegisterEventButton(SoundSwitchButton, {this, &SwitchesPopup::SwitchSound});
  RegisterEventButton(MusicSwitchButton, {this, &SwitchesPopup::SwitchMusic});
  RegisterEventButton(VibrationSwitchButton, {this, &SwitchesPopup::SwitchVibration});
}

void SwitchesPopup::HandleAfterHide() {
  for (const auto& button : {SoundSwitchButton, MusicSwitchButton, VibrationSwitchButton}) {
    RegisterEventButton(button);
  }
}

void SwitchesPopup::SwitchSound() {
  AudioController::SwitchSoundSFX();
  OnSwitched();
}

void SwitchesPopup::SwitchMusic() {
  AudioController::SwitchMusic();
  OnSwitched();
}

void SwitchesPopup::SwitchVibration() {
  SettingsRecord().SwitchVibration();
  OnSwitched();
}

void SwitchesPopup::OnSwitched() const {
  ShowSwitches();
  // Last, so that the click is heard at the new volume.
  AudioController::PlayClick();
}

void SwitchesPopup::ShowSwitches() const {
  const GameSettingDB& settings = SettingsRecord();
  Show(SoundSwitch, settings.Sound);
  Show(MusicSwitch, settings.Music);
  Show(VibrationSwitch, settings.Vibration);
}

}  // namespace sous
