/*
 * Turns taps on the chart popup's tabs and buttons into switches of score type and date view,
 * which are passed on to ScoreHistoryHandler. HandleBeforeShow binds the buttons and
 * HandleAfterHide releases them. The best scores open at once, while the averages pass a gate:
 * premium, or an earlier agreement to an advertisement, opens them. Otherwise the confirm panel is
 * shown, whose button leads back to ShowAdForScoreAvarage.
 */
#include "game/home/scores/score_history_popup.h"

#include "game/ads/ad_factory.h"
#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/home/scores/score_panels.h"
#include "game/progress/score_history_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr int kBestTab = 0;
constexpr int kAverageTab = 1;
constexpr int kDayTab = 0;
constexpr int kMonthTab = 1;

void Select(const ScoreHistoryPopup::TabLooks& looks, int tab) {
  // Turns on the look of the chosen tab and turns off the other; `at` throws if the tab is neither
  // 0 nor 1.
  for (const Ref<Node>& look : looks) look->SetActive(look == looks.at(tab));
}

}  // namespace

void ScoreHistoryPopup::ShowAdForScoreAvarage() {
  // Set before the advertisement is asked for, so later taps on the average tab pass the gate
  // whatever becomes of it.
  ActiveScoreAvarage = true;
  if (scoreAvarageConfirmPopup) scoreAvarageConfirmPopup->ClosePopup(false);
  AdFactory::ShowVideoAd({this, &ScoreHistoryPopup::OnSuccessUnlockScoreAvarage});
}

void ScoreHistoryPopup::HandleBeforeShow() {
  RegisterEventButton(CloseButton, {this, &ScoreHistoryPopup::ClosePopup});
  RegisterEventButton(ScoreTabButton1, {this, [this] { SwitchScoreTab(kBestTab); }});
  RegisterEventButton(ScoreTabButton2, {this, [this] { SwitchScoreTab(kAverageTab); }});
  RegisterEventButton(DateTabButton1, {this, [this] { SwitchDateTab(kDayTab); }});
  RegisterEventButton(DateTabButton2, {this, [this] { SwitchDateTab(kMonthTab); }});
  RegisterEventButton(ShareButton, {this, &ScoreHistoryPopup::Share});
  // The score type starts at best on each opening, while the date tab is left as it was.
  SwitchScoreTab(kBestTab);
}

void ScoreHistoryPopup::HandleAfterHide() {
  for (const auto& button : {CloseButton, ScoreTabButton1, ScoreTabButton2, DateTabButton1,
                             DateTabButton2, ShareButton}) {
    RegisterEventButton(button);
  }
}

void ScoreHistoryPopup::SwitchScoreTab(int value) {
  AudioController::PlayClick();
  if (value == kBestTab) {
    Select(ScoreTabOn, kBestTab);
    ScoreHistoryHandler::Instance()->SwitchScoreHistoryType(ScoreHistoryType::BestScore);
  } else if (ShopRecord().IsPremiumUser() || ActiveScoreAvarage) {
    OnSuccessUnlockScoreAvarage();
  } else if (scoreAvarageConfirmPopup) {
    // The tab looks and the chart do not change until the averages are opened.
    scoreAvarageConfirmPopup->ShowPopup(*this);
  }
}

// Reached both from the tab, for a player who has access, and as the callback of the
// advertisement.
void ScoreHistoryPopup::OnSuccessUnlockScoreAvarage() const {
  Select(ScoreTabOn, kAverageTab);
  ScoreHistoryHandler::Instance()->SwitchScoreHistoryType(ScoreHistoryType::ScoreAvarage);
  AnalyticManager::LogEvent(AnalyticEventKey::UnlockScoreAvarage, "UnlockScoreAvarage");
}

void ScoreHistoryPopup::SwitchDateTab(int value) const {
  AudioController::PlayClick();
  Select(DateTabOn, value);
  ScoreHistoryHandler::Instance()->SwitchScoreHistoryDateTypeView(
      value == kDayTab ? ScoreViewDateType::Day : ScoreViewDateType::Month);
}

void ScoreHistoryPopup::Share() const {
  AudioController::PlayClick();
  if (shareScorePopup) shareScorePopup->ShowPopup();
}

void ScoreHistoryPopup::ClosePopup() {
  AudioController::PlayClick();
  PopupClosesItself();
}

}  // namespace sous
