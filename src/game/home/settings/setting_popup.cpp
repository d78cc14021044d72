/*
 * Binds the settings popup's own close and exit buttons on top of what SwitchesPopup sets up, and
 * releases them after hiding. Leaving the game goes through a confirm popup first.
 */
#include "game/home/settings/setting_popup.h"

#include "engine/app.h"
#include "game/audio/audio_controller.h"
#include "game/ui/popups/notify_popup_handler.h"

namespace sous {

void SettingPopup::HandleAfterHide() {
  SwitchesPopup::HandleAfterHide();
  RegisterEventButton(CloseButton);
  RegisterEventButton(ExitButton);
}

void SettingPopup::InitializeSettings() {
  SwitchesPopup::HandleBeforeShow();
  RegisterEventButton(CloseButton, {this, &SettingPopup::ClosePopup});
  RegisterEventButton(ExitButton, {this, &SettingPopup::ExitGame});
  ExitButton->GetNode().SetActive(true);
}

void SettingPopup::ExitGame() {
  AudioController::PlayClick();
  // The second action, listed with Cancel, closes the settings popup as well.
  NotifyPopupHandler::Instance()->ShowPopupConfirm(
      "Do you want to exit game?", [] { App::Current().Quit(); },
      {this, [this] { PopupClosesItself(); }}, "Accept", "Cancel");
}

void SettingPopup::ClosePopup() {
  AudioController::PlayClick();
  PopupClosesItself();
}

}  // namespace sous
