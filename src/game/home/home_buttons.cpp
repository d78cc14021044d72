/*
 * Gives the home buttons their jobs: each click goes through ButtonAction first, then opens a
 * popup or, for play, counts a game and asks for the game scene. The quest button also rechecks
 * its marker on an event and at each midnight. The chef's button runs a cycle of countdown, bubble
 * and new countdown, which the HomeButtonClick event sets back through AnimDelayTime.
 */
#include "game/home/home_buttons.h"

#include <utility>

#include "engine/core/game_time.h"
#include "engine/tween/tweens.h"
#include "game/analytics/analytic_manager.h"
#include "game/common/game_scenes.h"
#include "game/common/utc_midnight.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {
namespace {

constexpr float kTutorialPollInterval = 1;
constexpr float kBubblePause = 5;
constexpr float kBubbleShownTime = 5;
constexpr float kBubblePopTime = 0.2f;

void Open(PopupType type) { HomePopupHandler::Instance()->ShowPopupType(type); }

}  // namespace

void ButtonPlay::OnClickedButton() {
  ButtonAction::OnClickedButton();
  // The game is counted at the click, not when it ends.
  QuestHandler::AddTotalGame();
  AnalyticManager::LogEvent(AnalyticEventKey::LevelPlay, "Play");
  World::Current().RequestScene(EnumName(GameSceneType::GameScene));
}

void ButtonMenu::OnClickedButton() {
  ButtonAction::OnClickedButton();
  Open(PopupType::SettingPopup);
}

void ButtonRecipe::OnClickedButton() {
  ButtonAction::OnClickedButton();
  Open(PopupType::RecipeMenuPopup);
}

void ButtonScore::OnClickedButton() {
  ButtonAction::OnClickedButton();
  Open(PopupType::ScoreRankPopup);
}

void ButtonShop::OnClickedButton() {
  ButtonAction::OnClickedButton();
  AnalyticManager::LogEvent(AnalyticEventKey::OpenShop, "ButtonShop");
  Open(PopupType::ShopPopup);
}

void ButtonQuest::OnEnable() {
  ButtonAction::OnEnable();
  EventDispatcher::Register(EventId::OnQuestCompleted, claimListener);
}

void ButtonQuest::OnDisable() {
  // Pairs with OnEnable, so a disabled button is not called back.
  EventDispatcher::RemoveCallback(EventId::OnQuestCompleted, claimListener);
}

bool ButtonQuest::ValidConditionNotice() const { return QuestHandler::HasQuestUnlocked(); }

void ButtonQuest::OnClickedButton() {
  ButtonAction::OnClickedButton();
  Open(PopupType::QuestPopup);
}

Task<> ButtonQuest::CheckNoticeWhenQuestsAreReady() {
  // Until this scene's service has started, the readiness is that of the last one.
  co_await NextFrame();
  co_await Until(QuestHandler::IsReady);
  OnCheckingNotice();
  for (;;) {
    // Yesterday's daily quests can be claimed no longer.
    co_await UtcMidnight();
    OnCheckingNotice();
  }
}

void ButtonCharacterSkin::OnEnable() {
  ButtonAction::OnEnable();
  EventDispatcher::Register(EventId::HomeButtonClick, clickListener);
}

void ButtonCharacterSkin::OnDisable() {
  EventDispatcher::RemoveCallback(EventId::HomeButtonClick, clickListener);
  bubbleRoutine.Stop();
}

void ButtonCharacterSkin::OnClickedButton() {
  ButtonAction::OnClickedButton();
  Open(PopupType::CharacterSkinPopup);
}

Task<> ButtonCharacterSkin::SpeakAfterTutorials() {
  while (!UserRecord().IsTutorialCompleted()) co_await Seconds(kTutorialPollInterval);
  co_await Seconds(kBubblePause);
  // AnimDelayTime is still 0 here unless a click has set it to 5, so the first bubble normally
  // comes at once.
  StartCountdown();
}

Task<> ButtonCharacterSkin::CountDownToBubble() {
  CanDoAnim = true;
  // A click sets the time back to 5, so the bubble waits until five seconds pass without one.
  while (AnimDelayTime > 0) {
    AnimDelayTime -= Time().delta;
    co_await NextFrame();
  }
  PlayBubble();
  ResetAnimTime();
}

void ButtonCharacterSkin::PlayBubble() {
  // Each countdown allows one bubble, and the exchange uses that permission up.
  if (!std::exchange(CanDoAnim, false)) return;
  const auto popTo = [&](float scale) {
    return tween::Scale(CharacterMessagePop, scale, kBubblePopTime).SetEase(Ease::InOutBack);
  };
  CharacterMessagePop->SetLocalScale(0);
  // The bubble takes 0.2 + 5 + 0.2 = 5.4 seconds, and only then does the next countdown of 5
  // begin, so an idle player sees one about every 10.4 seconds.
  Sequence(CharacterMessagePop)
      .Append(popTo(1))
      .AppendInterval(kBubbleShownTime)
      .Append(popTo(0))
      .OnComplete({this, &ButtonCharacterSkin::StartCountdown});
}

void ButtonCharacterSkin::ResetAnimTime() { AnimDelayTime = kBubblePause; }

}  // namespace sous
