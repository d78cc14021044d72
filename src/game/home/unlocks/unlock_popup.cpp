#include "game/home/unlocks/unlock_popup.h"

#include "game/audio/audio_controller.h"

namespace sous {

void UnlockPopup::HandleBeforeShow() {
  // First, so that there is a way out even if the filling fails.
  RegisterEventButton(btnBack, {this, &UnlockPopup::OnClickBtnBack});
  LoadData();
}

void UnlockPopup::OnClickBtnBack() {
  if (!IsOpened()) return;
  AudioController::PlayClick();
  PopupClosesItself();
}

}  // namespace sous
