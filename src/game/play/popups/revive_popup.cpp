/*
 * Runs the offer as a race between a countdown and two buttons. Showing the popup wires the
 * buttons and starts the countdown; running out, declining or a failed ad end in `OnGameOver`,
 * while a watched ad lets the game go on. Both endings first check `IsUndecided`, so the one that
 * comes first wins.
 */
#include "game/play/popups/revive_popup.h"

#include <string>

#include "game/ads/ad_factory.h"
#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/common/game_config.h"
#include "game/common/wait_for.h"
#include "game/play/gameplay_controller.h"

namespace sous {

void RevivePopup::ClosePopup() {
  AudioController::PlayClick();
  PopupClosesItself();
}

void RevivePopup::HandleBeforeShow() {
  RegisterEventButton(AdReviveButton, {this, &RevivePopup::RequestAd});
  RegisterEventButton(NoThankButton, {this, &RevivePopup::OnGameOver});
  KeepPlaying = false;
  Count = GameConfig::ReviveCountDownTime;
  countdown = StartRoutine(CountDown());
}

void RevivePopup::HandleAfterHide() {
  RegisterEventButton(AdReviveButton);
  RegisterEventButton(NoThankButton);
  countdown.Stop();
}

Task<> RevivePopup::CountDown() {
  // From a count of 3 the text shows 3, 2 and 1 for a second each, and the run ends a second after
  // the 1 appears.
  while (Count > 0) {
    ReviveCountDownText->SetText(std::to_string(Count--));
    co_await WaitFor::Seconds(1);
  }
  if (!KeepPlaying) OnGameOver();
}

void RevivePopup::RequestAd() {
  if (!countdown.IsRunning()) return;  // It has been asked for already.
  // Otherwise the time could run out, and end the run, while the ad is showing.
  countdown.Stop();
  AdFactory::ShowAdForGift({this, &RevivePopup::OnShowAdSuccess}, {this, &RevivePopup::OnAdFailed});
}

void RevivePopup::OnShowAdSuccess() {
  if (!IsUndecided()) return;
  KeepPlaying = true;
  PopupClosesItself(
      {&*GameplayController::Instance(), &GameplayController::KeepPlayingGameAfterRevive});
}

void RevivePopup::OnGameOver() {
  if (!IsUndecided()) return;
  GameplayController& game = *GameplayController::Instance();
  AnalyticManager::LogEvent(AnalyticEventKey::ReviveResult, "Failed");
  game.EndRun();
  PopupClosesItself({&game, &GameplayController::OnEndLoseGame});
}

}  // namespace sous
