#pragma once

#include "game/ui/popups/popup_base.h"

namespace sous {

/// A screen of skins. It is filled anew whenever it is about to show.
class UnlockPopup : public PopupBase {
 public:
  Ref<Button> btnBack;

 private:
  virtual void LoadData() = 0;

  void HandleBeforeShow() override;
  void HandleAfterHide() override { RegisterEventButton(btnBack); }
  void OnClickBtnBack();
};

}  // namespace sous
