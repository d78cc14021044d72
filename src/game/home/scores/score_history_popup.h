#pragma once

#include <array>

#include "game/ui/popups/popup_base.h"

namespace sous {

/// The score charts. The averages are for a premium player, or for one who has agreed to an
/// advertisement since the home screen was loaded.
class ScoreHistoryPopup : public PopupBase {
 public:
  class ScoreAvarageConfirmPopup;
  class ShareScorePopup;

  /// What shows while the first tab of a pair is selected, then while the second is.
  using TabLooks = std::array<Ref<Node>, 2>;

  /// Opens the averages whether the advertisement is shown or not.
  void ShowAdForScoreAvarage();

  Ref<Button> CloseButton;
  /// Best, then average.
  Ref<Button> ScoreTabButton1;
  Ref<Button> ScoreTabButton2;
  /// Days, then months.
  Ref<Button> DateTabButton1;
  Ref<Button> DateTabButton2;
  Ref<Button> ShareButton;
  TabLooks ScoreTabOn;
  TabLooks DateTabOn;
  Ref<ScoreAvarageConfirmPopup> scoreAvarageConfirmPopup;
  Ref<ShareScorePopup> shareScorePopup;

 private:
  void HandleBeforeShow() override;
  void HandleAfterHide() override;

  void SwitchScoreTab(int value);
  void OnSuccessUnlockScoreAvarage() const;
  void SwitchDateTab(int value) const;
  void Share() const;
  void ClosePopup();

  bool ActiveScoreAvarage = false;
};

}  // namespace sous
