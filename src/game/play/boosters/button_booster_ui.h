#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_enums.h"

namespace sous {

/// Shows the stock of one booster, and starts it. While it is grey it ignores presses.
class ButtonBoosterUI : public Component {
 public:
  void Initialize() { btnBooster->onClick.Set({this, &ButtonBoosterUI::OnBtnBoosterClick}); }
  void UpdateUI() const;
  /// Whose turn it is plays no part here, so the bar does not flicker with every move.
  bool ConditionUseBooster() const;
  void OnBtnBoosterClick() const;

  Ref<Button> btnBooster;
  Ref<Image> imgBtnBooster;
  Ref<Image> imgIconBooster;
  Ref<Text> txtStock;
  BoosterType boosterType = BoosterType::RandomBooster;

 private:
  /// What is shown and may be spent: a run that has begun its clear has taken its one already,
  /// though it is paid for only once the clear is stored.
  int Stock() const;
};

}  // namespace sous
