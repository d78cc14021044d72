/*
 * Builds the message, confirmation and purchase popups in code and hangs them under one persistent
 * root. Each builder adds its popup to a registry, gets the shared panel and its button row from
 * `BuildMessage`, fills that row and stores references to the parts that change later. Texts left
 * empty here are supplied afterwards, by a request or by the popup's own setters.
 */
#include "game/ui/popups/message_popups_view.h"

#include <string>
#include <utility>

#include "game/ui/popups/option_purchase_popup.h"
#include "game/ui/popups/popup_registries.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/save_notice.h"

namespace sous {
namespace {

constexpr Box kPanel = Sized({880, 700});
constexpr Box kPicture = At(anchor::kTop, {0, -180}, {150, 150});
constexpr Box kMessage = At(anchor::kTop, {0, -358}, {720, 190});
constexpr float kMessageSize = 52;
constexpr Box kButtonRow = At(anchor::kBottom, {0, 150}, {760, 140});
// Two buttons and the gap take 2 * 350 + 32 = 732 of the row's 760, so a wider button or gap soon
// overflows it.
constexpr Box kButton = Sized({350, 136});
constexpr float kButtonGap = 32;

/// Returns the row that takes the buttons.
Node& BuildMessage(MessagePopup& popup, std::string title, std::string_view picture) {
  Node& panel = AddPanel(ContentOf(popup), std::move(title), kPanel);
  AddImage(panel, picture, kPicture);
  // The label is kept on the popup because its text differs from one request to the next, while
  // the title and the picture stay as built.
  popup.tmpContent = AddLabel(panel, theme::kBody.Sized(kMessageSize), "", kMessage);
  Node& buttons = AddRow(panel, kButtonRow, kButtonGap);
  popup.Layouts = {buttons};
  return buttons;
}

void AddNotification(PopupHandler& handler) {
  auto& popup = AddPopup<NotifyPopupBase>(handler, PopupType::NotificationPopup, PopupLook::Dialog);
  Node& buttons = BuildMessage(popup, "Oh, crumbs!", "icons/broken_plate");
  popup.btnConfirm = AddTextButton(buttons, "btnConfirm", ButtonColor::Green, "", kButton);
  popup.tmpConfirm = CaptionOf(*popup.btnConfirm);
}

void AddConfirmation(PopupHandler& handler) {
  auto& popup = AddPopup<ConfirmPopupBase>(handler, PopupType::ConfirmPopup, PopupLook::Dialog);
  Node& buttons = BuildMessage(popup, "Are you sure?", "icons/chef_hat");
  popup.btnCancel = AddTextButton(buttons, "btnCancel", ButtonColor::Red, "", kButton);
  popup.btnConfirm = AddTextButton(buttons, "btnConfirm", ButtonColor::Green, "", kButton);
  popup.tmpCancel = CaptionOf(*popup.btnCancel);
  popup.tmpConfirm = CaptionOf(*popup.btnConfirm);
}

// The row gets three buttons, which would need 3 * 350 + 2 * 32 = 1114 and not fit in 760.
// `ShowChoices` keeps just the cancel button and one of the two accept buttons active.
void AddPurchaseChoice(PopupHandler& handler) {
  auto& popup =
      AddPopup<OptionPurchasePopup>(handler, PopupType::OptionPurchasePopup, PopupLook::Dialog);
  Node& buttons = BuildMessage(popup, "Unlock", "icons/lock");
  popup.btnCancel = AddTextButton(buttons, "btnCancel", ButtonColor::Red, "Cancel", kButton);
  popup.btnConfirm = AddTextButton(buttons, "btnConfirm", ButtonColor::Green, "Buy", kButton);
  popup.btnPurchaseCurrency = AddTextButton(buttons, "btnPurchaseCurrency", ButtonColor::Green, "",
                                            kButton, "icons/coin_gold");
  popup.tmpCurrencyPrice = CaptionOf(*popup.btnPurchaseCurrency);
  popup.CurrencyIcon = IconOf(*popup.btnPurchaseCurrency);
  // The close button goes on the row's parent, so it takes no place among the choices.
  popup.btnClose = AddCloseButton(*buttons.Parent(), "btnClose");
}

}  // namespace

void AddPersistentPopups(Node& scene) {
  Node& node = scene.AddChild("PersistentPopups");
  auto& root = node.Add<DontDestroyObjectCustom>();
  root.topPopupHandler = AddPopupRegistry<TopPopupHandler>(node, theme::order::kTopPopups);
  root.notifyPopupHandler =
      AddPopupRegistry<NotifyPopupHandler>(node, theme::order::kNotifications);
  // The builders dereference the registry, so it has to be assigned before they run.
  AddNotification(*root.notifyPopupHandler);
  AddConfirmation(*root.notifyPopupHandler);
  AddPurchaseChoice(*root.notifyPopupHandler);
  node.Add<SaveNotice>();
}

}  // namespace sous
