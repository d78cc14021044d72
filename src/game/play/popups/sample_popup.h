#pragma once

#include "game/audio/audio_controller.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

/// The least that a popup needs: a pattern for new ones.
class SamplePopup : public PopupBase {
 public:
  using PopupBase::Initialize;
  void Initialize() {}

  Ref<Button> CloseButton;

 private:
  void HandleBeforeShow() override {
    RegisterEventButton(CloseButton, {this, &SamplePopup::ClosePopup});
  }
  void HandleAfterHide() override { RegisterEventButton(CloseButton); }

  void ClosePopup() {
    AudioController::PlayClick();
    PopupClosesItself();
  }
};

}  // namespace sous
