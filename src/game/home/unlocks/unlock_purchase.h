#pragma once

#include "game/common/game_enums.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

/// Asks whether to buy at this price. On a yes, `buy` runs once the question has closed.
void AskToPurchase(CurrencyType costType, int costValue, Action buy);

/// Spends the price. A player who is short of it is told so, and that message closes `screen`.
[[nodiscard]] bool PayForUnlock(CurrencyType costType, int costValue, PopupType screen);

}  // namespace sous
