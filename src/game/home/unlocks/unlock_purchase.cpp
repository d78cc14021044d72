/*
 * Runs the two halves of buying an unlock: first the question whether to buy at a price, then the
 * payment. The popups are shown and not awaited, so what follows an answer travels as a callback.
 */
#include "game/home/unlocks/unlock_purchase.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/progress/db_mapping_main.h"
#include "game/ui/popups/option_purchase_popup.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {
namespace {

void LeaveForShop(PopupType screen) {
  // Looked up when the message is answered, not when it is shown; if there is no handler by then,
  // nothing happens.
  if (const auto home = HomePopupHandler::Instance()) {
    home->HidePopupType(screen, [] { LogError("Show shop"); });
  }
}

}  // namespace

void AskToPurchase(CurrencyType costType, int costValue, Action buy) {
  constexpr auto kLayout = PopupPurchaseType::CurrencyPurchase;
  const auto messages = NotifyPopupHandler::Instance();
  const auto question =
      messages->GetPopupWithType<OptionPurchasePopup>(PopupType::OptionPurchasePopup);
  // The question is filled in before it is shown, with the same layout for the price and the text.
  question->SetPurchasePopupData(kLayout, costType, std::to_string(costValue));
  question->SetShowPurchasePopupCallback(kLayout, "Do you want to purchase this recipe type?", {},
                                         std::move(buy));
  messages->ShowPopupOptionPurchase();
}

bool PayForUnlock(CurrencyType costType, int costValue, PopupType screen) {
  if (DBMappingMain::CanSpendCurrency(costType, costValue)) return true;
  NotifyPopupHandler::Instance()->ShowPopupNotification(
      fmt::format("You dont have enough <sprite name=\"{0}\"> {1}, go to shop", EnumName(costType),
                  costValue),
      Action::Unowned([screen] { LeaveForShop(screen); }), "Ok");
  // Returned while the message is still open, so a caller must not unlock anything on false.
  return false;
}

}  // namespace sous
