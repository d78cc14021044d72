/*
 * Queues messages and questions and shows them one by one over a shared backdrop. A request goes
 * to the back of `queuePopups`; `OnShowQueuePopup` takes the front one when `currentPopup` is
 * absent or closed, and hands it to the popup registered for its type. When that popup has closed,
 * the callback given to it in `HidePopupType` brings up the next request or takes the backdrop
 * away.
 */
#include "game/ui/popups/notify_popup_handler.h"

#include <utility>

#include "engine/core/log.h"
#include "game/ui/popups/message_popups.h"
#include "game/ui/popups/option_purchase_popup.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {

Ref<NotifyPopupHandler> NotifyPopupHandler::Instance() {
  return DontDestroyObjectCustom::Instance()->notifyPopupHandler;
}

bool NotifyPopupHandler::IsShowingAny() {
  const Ref<DontDestroyObjectCustom> root = DontDestroyObjectCustom::Instance();
  // Each step is checked, so the answer is false while the root or its registry does not exist.
  // `Instance` has no such check and needs the root to be there.
  return root && root->notifyPopupHandler && root->notifyPopupHandler->IsBusy();
}

void NotifyPopupHandler::ShowPopupNotification(std::string content, Action confirmCB,
                                               std::string confirmContent, Action showCB) {
  Enqueue({.nType = PopupType::NotificationPopup,
           .nContent = std::move(content),
           .nConfirmCB = std::move(confirmCB),
           .nConfirmContent = std::move(confirmContent),
           .nShowCB = std::move(showCB)});
}

void NotifyPopupHandler::ShowPopupConfirm(std::string content, Action confirmCB, Action cancelCB,
                                          std::string confirmContent, std::string cancelContent,
                                          Action showCB) {
  // The values are matched by position, so their order must stay that of the members of
  // `NotifyData`.
  Enqueue({PopupType::ConfirmPopup, std::move(content), std::move(confirmCB), std::move(cancelCB),
           std::move(confirmContent), std::move(cancelContent), std::move(showCB)});
}

void NotifyPopupHandler::ShowPopupOptionPurchase(Action showCB) {
  // The request carries no text or purchase action. Those are on the popup itself, put there by
  // its setters.
  Enqueue({.nType = PopupType::OptionPurchasePopup, .nShowCB = std::move(showCB)});
}

void NotifyPopupHandler::HidePopupType(PopupType type, Action hideCB) {
  if (!currentPopup) {
    LogWarning("No current popup to hide for type {0}.", EnumName(type));
  } else if (currentPopup->PopupType() != type) {
    LogWarning("Popup mismatch. Current: {0} - Requested:{1}", EnumName(currentPopup->PopupType()),
               EnumName(type));
  } else if (IsBusy() && !currentPopup->IsHiding()) {
    currentPopup->OnHide({this, [this, hideCB = std::move(hideCB)] {
                            // The closed callback may have brought up the next one.
                            if (!IsBusy()) currentPopup = nullptr;
                            RunGuarded(hideCB);
                            HideFadeIfNoPopup();
                          }});
  }
}

void NotifyPopupHandler::OnShowQueuePopup() {
  if (queuePopups.empty() || IsBusy()) return;
  // The request leaves the queue before anything is shown, so a callback that queues more cannot
  // show it twice. One whose type is not registered is dropped.
  const NotifyData data = std::move(queuePopups.front());
  queuePopups.pop_front();
  const Ref<PopupBase> popup = GetPopupWithType(data.nType);
  if (!popup) {
    LogWarning("Popup mismatch:{0}", EnumName(data.nType));
    return;
  }

  // Set before the popup is shown, because a popup that closes itself while coming up is compared
  // with `currentPopup` in `HidePopupType`.
  currentPopup = popup;
  if (const auto notify = popup.As<NotifyPopupBase>()) {
    notify->OnShowNotify(data.nContent, data.nConfirmCB, data.nConfirmContent, data.nShowCB);
  } else if (const auto confirm = popup.As<ConfirmPopupBase>()) {
    confirm->OnShowConfirm(data.nContent, data.nConfirmCB, data.nCancelCB, data.nConfirmContent,
                           data.nCancelContent, data.nShowCB);
  } else if (const auto purchase = popup.As<OptionPurchasePopup>()) {
    purchase->OnShowOptionPurchase(data.nContent, data.nConfirmCB, data.nCancelCB,
                                   data.nConfirmContent, data.nCancelContent, data.nShowCB);
  } else {
    LogWarning("Not handle");
  }
  SetActiveObject(*objectFade, IsBusy());
}

void NotifyPopupHandler::HideFadeIfNoPopup() {
  // The next request is tried first, so the backdrop stays on between two popups and goes only
  // when none is up.
  OnShowQueuePopup();
  SetActiveObject(*objectFade, IsBusy());
}

void NotifyPopupHandler::Enqueue(NotifyData request) {
  queuePopups.push_back(std::move(request));
  OnShowQueuePopup();
}

}  // namespace sous
