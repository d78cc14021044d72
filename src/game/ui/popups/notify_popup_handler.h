#pragma once

#include <deque>
#include <string>

#include "game/ui/popups/popup_handler.h"

namespace sous {

struct NotifyData {
  PopupType nType = PopupType::None;
  std::string nContent;
  Action nConfirmCB;
  Action nCancelCB;
  std::string nConfirmContent;
  std::string nCancelContent;
  Action nShowCB;
};

/// The registry of messages and questions. It shows them one at a time, oldest first.
class NotifyPopupHandler : public PopupHandler {
 public:
  static Ref<NotifyPopupHandler> Instance();
  /// Whether one is up. Like any popup it takes the presses on it from the game below, and the
  /// game asks this before it lets a press reach the board.
  static bool IsShowingAny();

  void ShowPopupNotification(std::string content, Action confirmCB, std::string confirmContent,
                             Action showCB = {});
  void ShowPopupConfirm(std::string content, Action confirmCB, Action cancelCB,
                        std::string confirmContent, std::string cancelContent, Action showCB = {});
  /// Fill the `OptionPurchasePopup` first.
  void ShowPopupOptionPurchase(Action showCB = {});

  void HidePopupType(PopupType type, Action hideCB = {}) override;
  /// Shows the oldest request, unless a popup is still up.
  void OnShowQueuePopup();
  void HideFadeIfNoPopup();

 private:
  void Enqueue(NotifyData request);
  bool IsBusy() const { return currentPopup && !currentPopup->IsClosed(); }

  std::deque<NotifyData> queuePopups;
  Ref<PopupBase> currentPopup;
};

}  // namespace sous
