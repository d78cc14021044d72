/*
 * Gives a home button its click sound and event, and shows or hides its notice mark.
 */
#include "game/home/button_action.h"

#include "game/audio/audio_controller.h"
#include "game/common/event_dispatcher.h"

namespace sous {

void ButtonAction::OnCreate() {
  btnClick = GetNode().Get<Button>();
  btnClick->onClick.Set({this, &ButtonAction::OnClickedButton});
}

void ButtonAction::OnCheckingNotice() {
  // The mark is optional; it shows only when switched on and its condition holds.
  if (gobjNotice) gobjNotice->SetActive(activeNotice && ValidConditionNotice());
}

void ButtonAction::OnClickedButton() {
  AudioController::PlaySFX(SFXAudioType::OpenPopup);
  EventDispatcher::Push(EventId::HomeButtonClick);
}

}  // namespace sous
