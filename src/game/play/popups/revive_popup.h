#pragma once

#include "engine/ui/text.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

/// Offers to go on for a watched advertisement. It decides once: revived, or over.
class RevivePopup : public PopupBase {
 public:
  void ClosePopup();

  Ref<Button> NoThankButton;
  Ref<Button> AdReviveButton;
  Ref<Text> ReviveCountDownText;

 private:
  void HandleBeforeShow() override;
  void HandleAfterHide() override;
  Task<> CountDown();
  void RequestAd();
  void OnShowAdSuccess();
  void OnAdFailed() { OnGameOver(); }
  void OnGameOver();
  bool IsUndecided() const { return !IsHiding() && !IsClosed(); }

  TaskHandle countdown;
  int Count = 0;
  bool KeepPlaying = false;
};

}  // namespace sous
