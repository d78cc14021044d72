#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game/common/game_enums.h"
#include "game/ui/popups/message_popups.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(PopupPurchaseType, NormalConfirm, CurrencyPurchase)

/// Asks the player to confirm a purchase. Call the two setters, then queue it with
/// `NotifyPopupHandler::ShowPopupOptionPurchase`; the chosen action runs once it has closed.
class OptionPurchasePopup : public MessagePopup {
 public:
  void SetPurchasePopupData(PopupPurchaseType popupPurchaseType, CurrencyType currencyType,
                            std::string currencyPrice);
  void SetShowPurchasePopupCallback(PopupPurchaseType popupPurchaseType, std::string content,
                                    Action actionConfirm, Action actionBuyCurrency,
                                    const Action& actionCancel = {});
  /// The coin and the price on the currency button.
  void SetDataPurchase(CurrencyType currencyType, std::string currencyPrice);
  /// Of a queued request only `cancelCB`, run at any close, and `showCB` matter here.
  void OnShowOptionPurchase(const std::string& content, const Action& confirmCB, Action cancelCB,
                            const std::string& confirmContent, const std::string& cancelContent,
                            Action showCB);

  Ref<Text> tmpCurrencyPrice;
  Ref<Image> CurrencyIcon;
  Ref<Button> btnCancel;
  Ref<Button> btnPurchaseCurrency;
  Ref<Button> btnClose;

 protected:
  void HandleBeforeShow() override;
  void HandleAfterHide() override;

 private:
  void OnShowConfirmPurchase() { ShowChoices(btnConfirm); }
  void OnShowCurrencyPurchase() { ShowChoices(btnPurchaseCurrency); }
  void ShowChoices(const Ref<Button>& accept);
  void OnClickBtnPurchaseNormal();
  void OnClickBtnPurchaseCurrency() { OnClickBtnPurchaseNormal(); }
  void OnClickBtnClose() { PopupClosesItself(); }

  Action PurchaseNormalCB;
};

}  // namespace sous
