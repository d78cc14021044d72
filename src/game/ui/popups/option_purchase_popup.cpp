/*
 * Offers a purchase with a cancel button and one of two accept buttons, a plain one or one with a
 * currency icon and price. The setters write straight into the popup's widgets and store the
 * chosen action, so they must run before it is shown. Both accept buttons end in
 * `OnClickBtnPurchaseNormal`, which closes the popup through its registry and passes the stored
 * action along to run afterwards.
 */
#include "game/ui/popups/option_purchase_popup.h"

#include <utility>

#include "game/content/so_container.h"

namespace sous {

void OptionPurchasePopup::SetPurchasePopupData(PopupPurchaseType popupPurchaseType,
                                               CurrencyType currencyType,
                                               std::string currencyPrice) {
  // A plain confirmation leaves the old icon and price in place, which does no harm to the display
  // as `ShowChoices` hides that button.
  if (popupPurchaseType == PopupPurchaseType::CurrencyPurchase) {
    SetDataPurchase(currencyType, std::move(currencyPrice));
  }
}

void OptionPurchasePopup::SetShowPurchasePopupCallback(PopupPurchaseType popupPurchaseType,
                                                       std::string content, Action actionConfirm,
                                                       Action actionBuyCurrency,
                                                       const Action& /*actionCancel*/) {
  tmpContent->SetText(std::move(content));
  // One field holds the action of either kind. With `CurrencyPurchase`, for instance, it takes
  // `actionBuyCurrency`, and `btnPurchaseCurrency` and `btnCancel` are the buttons left active.
  if (popupPurchaseType == PopupPurchaseType::NormalConfirm) {
    PurchaseNormalCB = std::move(actionConfirm);
    OnShowConfirmPurchase();
  } else {
    PurchaseNormalCB = std::move(actionBuyCurrency);
    OnShowCurrencyPurchase();
  }
}

void OptionPurchasePopup::SetDataPurchase(CurrencyType currencyType, std::string currencyPrice) {
  CurrencyIcon->sprite = SOContainer::CommonSO().GetSpriteCurrency(currencyType);
  tmpCurrencyPrice->SetText(std::move(currencyPrice));
}

void OptionPurchasePopup::OnShowOptionPurchase(const std::string& /*content*/,
                                               const Action& /*confirmCB*/, Action cancelCB,
                                               const std::string& /*confirmContent*/,
                                               const std::string& /*cancelContent*/,
                                               Action showCB) {
  // `cancelCB` becomes the closed callback, so it also runs after an accepted purchase, just
  // before the purchase action.
  OnShow(std::move(showCB), std::move(cancelCB));
}

void OptionPurchasePopup::HandleBeforeShow() {
  // Listeners are attached at each show and removed in `HandleAfterHide`, so between two shows the
  // buttons have none.
  RegisterEventButton(btnConfirm, {this, &OptionPurchasePopup::OnClickBtnPurchaseNormal});
  RegisterEventButton(btnPurchaseCurrency,
                      {this, &OptionPurchasePopup::OnClickBtnPurchaseCurrency});
  RegisterEventButton(btnCancel, {this, &OptionPurchasePopup::OnClickBtnClose});
  RegisterEventButton(btnClose, {this, &OptionPurchasePopup::OnClickBtnClose});
  MessagePopup::HandleBeforeShow();
}

void OptionPurchasePopup::HandleAfterHide() {
  for (const auto& button : {btnConfirm, btnPurchaseCurrency, btnCancel, btnClose}) {
    RegisterEventButton(button);
  }
}

void OptionPurchasePopup::ShowChoices(const Ref<Button>& accept) {
  for (const auto& button : {btnConfirm, btnPurchaseCurrency, btnCancel, btnClose}) {
    SetActiveObject(button->GetNode(), button == accept || button == btnCancel);
  }
}

void OptionPurchasePopup::OnClickBtnPurchaseNormal() {
  // Taking the action out empties the field, so one setup can run it once at most. It runs as the
  // hide callback, when the popup is already closed.
  PopupClosesItself(std::exchange(PurchaseNormalCB, nullptr));
}

}  // namespace sous
