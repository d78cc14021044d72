#pragma once

#include "game/common/event_dispatcher.h"
#include "game/home/button_action.h"

namespace sous {

class ButtonPlay : public ButtonAction {
  bool ValidConditionNotice() const override { return false; }
  void OnClickedButton() override;
};

/// Opens the settings.
class ButtonMenu : public ButtonAction {
  bool ValidConditionNotice() const override { return false; }
  void OnClickedButton() override;
};

class ButtonRecipe : public ButtonAction {
  bool ValidConditionNotice() const override { return true; }
  void OnClickedButton() override;
};

class ButtonScore : public ButtonAction {
  bool ValidConditionNotice() const override { return true; }
  void OnClickedButton() override;
};

class ButtonShop : public ButtonAction {
  bool ValidConditionNotice() const override { return true; }
  void OnClickedButton() override;
};

/// Its marker says that a quest can be claimed.
class ButtonQuest : public ButtonAction {
  void OnEnable() override;
  void OnStart() override { Launch(CheckNoticeWhenQuestsAreReady()); }
  void OnDisable() override;
  bool ValidConditionNotice() const override;
  void OnClickedButton() override;
  /// Once the quests are ready, and again at each midnight.
  Task<> CheckNoticeWhenQuestsAreReady();

  EventCallback claimListener{this, [this](const std::any&) { OnCheckingNotice(); }};
};

/// The chef, who now and then speaks to a player who is past the tutorials.
class ButtonCharacterSkin : public ButtonAction {
 public:
  /// The speech bubble, which its view leaves at scale 0.
  Ref<Node> CharacterMessagePop;

 private:
  void OnEnable() override;
  void OnStart() override { StartRoutine(SpeakAfterTutorials()); }
  void OnDisable() override;
  bool ValidConditionNotice() const override { return false; }
  void OnClickedButton() override;

  Task<> SpeakAfterTutorials();
  void StartCountdown() { bubbleRoutine = StartRoutine(CountDownToBubble()); }
  Task<> CountDownToBubble();
  void PlayBubble();
  void ResetAnimTime();

  float AnimDelayTime = 0;
  bool CanDoAnim = false;
  TaskHandle bubbleRoutine;
  EventCallback clickListener{this, [this](const std::any&) { ResetAnimTime(); }};
};

}  // namespace sous
