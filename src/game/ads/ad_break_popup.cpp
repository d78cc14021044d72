/*
 * Runs the break before an advertisement. A countdown ends in `ShowAd`, which the continue button
 * reaches early, while the skip button closes the popup once the currency check passes. `AdShowed`
 * records that one of these has happened, and `Initialize` resets it for each showing.
 */
#include "game/ads/ad_break_popup.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "game/ads/ad_factory.h"
#include "game/analytics/analytic_event_key.h"
#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/common/wait_for.h"
#include "game/progress/db_mapping_main.h"
#include "game/records/db_controller.h"
#include "game/ui/popups/notify_popup_handler.h"

namespace sous {

void AdBreakPopup::ContinueWithAd() {
  AudioController::PlayClick();
  ShowAd();
}

void AdBreakPopup::ShowAd() {
  if (AdShowed) {
    ClosePopup();
    return;
  }
  // After an early press, a countdown left running would call `ShowAd` again and close the popup
  // through the branch above.
  countDown.Stop();
  AdShowed = true;
  // The answer may come before this call returns, as when `AdFactory` is not initialized yet, so
  // nothing should follow it.
  AdFactory::ShowVideoAd({this, &AdBreakPopup::ClosePopup});
}

void AdBreakPopup::SkipAdWithCurrency() {
  AudioController::PlayClick();
  if (AdShowed) return;  // Too late: the advertisement is on its way.

  if (!DBMappingMain::CanSpendCurrency(CurrencyType::GoldCoin, GoldPriceSkipAd)) {
    NotifyPopupHandler::Instance()->ShowPopupNotification(
        fmt::format("You dont have enough {} Golds", GoldPriceSkipAd), {}, "Ok");
    // `AdShowed` is still false and the countdown goes on, so the advertisement comes if the
    // player does nothing.
    return;
  }
  AdShowed = true;
  AnalyticManager::LogEvent(AnalyticEventKey::SkipAdBreakByGold, std::to_string(GoldPriceSkipAd));
  ClosePopup();
}

void AdBreakPopup::ClosePopup() {
  if (IsHiding() || IsClosed()) return;  // A second press has beaten the advertisement's answer.
  AudioController::PlayClick();
  countDown.Stop();
  PopupClosesItself();
}

void AdBreakPopup::HandleBeforeShow() {
  PopupBase::HandleBeforeShow();
  RegisterEventButton(ContinueButton, {this, &AdBreakPopup::ContinueWithAd});
  RegisterEventButton(SkipAdButton, {this, &AdBreakPopup::SkipAdWithCurrency});
  Initialize();
}

void AdBreakPopup::HandleAfterHide() {
  PopupBase::HandleAfterHide();
  countDown.Stop();  // It is still running when another popup has covered this one.
  RegisterEventButton(ContinueButton);
  RegisterEventButton(SkipAdButton);
}

void AdBreakPopup::Initialize() {
  const AdBreakConfig& config = RemoteRecord().adBreakConfig;
  PurchasePanel->SetActive(true);
  AdShowed = false;
  // A configured -5 becomes 0; the routine's loop then has no turn and the advertisement is asked
  // for without a wait.
  CountDownTime = std::clamp(config.CountDownTime, 0, kLongestCountDown);
  CountDownText->SetText(std::to_string(CountDownTime));
  GoldPriceSkipAd = std::max(config.SkipCost, 0);
  CurrencyPriceSkipText->SetText(std::to_string(GoldPriceSkipAd));
  // Comes last, because the routine reads `CountDownTime`.
  countDown = StartRoutine(OnCountDownTime());
}

Task<> AdBreakPopup::OnCountDownTime() {
  // From 3 the player sees 3, 2 and 1 for a second each; 0 is not shown.
  for (int left = CountDownTime; left > 0; --left) {
    CountDownText->SetText(std::to_string(left));
    co_await WaitFor::Seconds(1);
  }
  ShowAd();
}

}  // namespace sous
