#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_enums.h"

namespace sous {

/// The buttons by which a skin is bought and then chosen; one of them shows at a time. A `State` is
/// an enumeration with the members `InUsed`, `CanSelect` and `Buy`.
class UnlockControls : public Component {
 public:
  Ref<Button> btnInUsed;
  Ref<Button> btnSelect;
  Ref<Button> btnBuy;
  Ref<Image> imgCost;
  Ref<Text> tmpCost;

 protected:
  template <class State>
  static State StateOf(bool unlocked, bool current) {
    if (!unlocked) return State::Buy;
    return current ? State::InUsed : State::CanSelect;
  }

  /// Any further state has no button.
  template <class State>
  void ShowButtonFor(State state) {
    Offer(*btnInUsed, state == State::InUsed, {});
    Offer(*btnSelect, state == State::CanSelect, {this, &UnlockControls::OnClickBtnSelect});
    Offer(*btnBuy, state == State::Buy, {this, &UnlockControls::OnClickBtnBuy});
  }

  void UnbindButtons() const;
  void ShowCost(CurrencyType costType, int costValue) const;

 private:
  static void Offer(Button& button, bool shown, const Action& action);

  virtual void OnClickBtnSelect() = 0;
  virtual void OnClickBtnBuy() = 0;
};

}  // namespace sous
