/*
 * Pairs a button's visibility with its action, so that a button hidden by `Offer` is also left
 * without one, while `UnbindButtons` drops the actions and leaves visibility alone.
 */
#include "game/home/unlocks/unlock_controls.h"

#include <string>

#include "game/content/so_container.h"

namespace sous {

void UnlockControls::UnbindButtons() const {
  for (const auto& button : {btnInUsed, btnSelect, btnBuy}) button->onClick.Clear();
}

void UnlockControls::ShowCost(CurrencyType costType, int costValue) const {
  imgCost->sprite = SOContainer::CommonSO().GetSpriteCurrency(costType);
  tmpCost->SetText(std::to_string(costValue));
}

void UnlockControls::Offer(Button& button, bool shown, const Action& action) {
  button.onClick.Set(shown ? action : Action());
  button.GetNode().SetActive(shown);
}

}  // namespace sous
