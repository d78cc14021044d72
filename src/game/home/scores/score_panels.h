#pragma once

#include "engine/ui/text.h"
#include "game/home/scores/score_history_popup.h"

namespace sous {

/// A small panel that opens over the charts without leaving their popup.
class ScorePanel : public Component {
 public:
  void ClosePopup(bool soundOn);

  /// The part that grows and shrinks.
  Ref<Node> Popup;
  Ref<Button> CloseButton;

 protected:
  /// Shows `object`, which holds the panel and its backdrop, and binds the close button.
  void Open(Node& object);
  /// Makes the action the button's only listener. It is not run while the panel is closing.
  void BindButton(Button& button, Action action);
  void CloseWithSound() { ClosePopup(true); }

 private:
  /// Empty from the moment the panel starts to close.
  Ref<Node> openObject;
};

/// Offers the average charts for an advertisement.
class ScoreHistoryPopup::ScoreAvarageConfirmPopup : public ScorePanel {
 public:
  void ShowPopup(ScoreHistoryPopup& owner);

  Ref<Node> AvarageConfirmPopup;
  Ref<Button> AdButton;
  Ref<Button> PremiumButton;

 private:
  void ShowAd() const { scoreHistory->ShowAdForScoreAvarage(); }
  /// Leaves the way to the shop to the player.
  void OpenShop() { CloseWithSound(); }

  Ref<ScoreHistoryPopup> scoreHistory;
};

/// A card with today's best and the all-time best. Nothing is sent anywhere: both buttons close it.
class ScoreHistoryPopup::ShareScorePopup : public ScorePanel {
 public:
  void ShowPopup();

  Ref<Node> SharePopup;
  Ref<Text> TodayBestScoreText;
  Ref<Text> AllBestScoreText;
  Ref<Button> ShareButton;
};

}  // namespace sous
