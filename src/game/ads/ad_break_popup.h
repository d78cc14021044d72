#pragma once

#include "engine/ui/text.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

/// Counts down to an advertisement, which the player may start at once or skip for gold.
class AdBreakPopup : public PopupBase {
 public:
  /// In seconds, whatever the remote settings ask for.
  static constexpr int kLongestCountDown = 999;

  using PopupBase::Initialize;

  void ContinueWithAd();
  /// Closes the popup instead when the advertisement has been asked for already.
  void ShowAd();
  void SkipAdWithCurrency();
  void ClosePopup();

  Ref<Node> PurchasePanel;
  Ref<Button> ContinueButton;
  Ref<Button> SkipAdButton;
  Ref<Text> CountDownText;
  Ref<Text> CurrencyPriceSkipText;

 private:
  void HandleBeforeShow() override;
  void HandleAfterHide() override;
  void Initialize();
  Task<> OnCountDownTime();

  int GoldPriceSkipAd = 0;
  int CountDownTime = 0;
  bool AdShowed = false;
  TaskHandle countDown;
};

}  // namespace sous
