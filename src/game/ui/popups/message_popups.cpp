/*
 * Runs message popups with one button or two. The texts and callbacks are set first, then OnShow
 * is called; the buttons get their handlers before the popup shows and are registered without one
 * after it hides. A notice passes its confirm callback to OnShow as the closing one. A question
 * passes its cancel callback there and keeps the confirm callback in ConfirmCB until a button is
 * tapped.
 */
#include "game/ui/popups/message_popups.h"

#include <utility>

#include "game/common/utility_manager.h"

namespace sous {
namespace {

constexpr float kRefreshDelay = 0.1f;

}  // namespace

void MessagePopup::HandleBeforeShow() {
  RunAfter(kRefreshDelay, {this, &MessagePopup::OnRefreshUI});
}

void MessagePopup::OnRefreshUI() { UtilityManager::UpdateCanvas(Layouts); }

void NotifyPopupBase::OnShowNotify(std::string content, Action confirmCB,
                                   std::string confirmContent, Action showCB) {
  tmpContent->SetText(std::move(content));
  tmpConfirm->SetText(std::move(confirmContent));
  OnShow(std::move(showCB), std::move(confirmCB));
}

void NotifyPopupBase::HandleBeforeShow() {
  RegisterEventButton(btnConfirm, {this, &NotifyPopupBase::OnClickConfirm});
  MessagePopup::HandleBeforeShow();
}

void NotifyPopupBase::HandleAfterHide() { RegisterEventButton(btnConfirm); }

void NotifyPopupBase::OnClickConfirm() {
  // A tap counts only while the popup is open.
  if (IsOpened()) PopupClosesItself();
}

void ConfirmPopupBase::OnShowConfirm(std::string content, Action confirmCB, Action cancelCB,
                                     std::string confirmContent, std::string cancelContent,
                                     Action showCB) {
  tmpContent->SetText(std::move(content));
  tmpConfirm->SetText(std::move(confirmContent));
  tmpCancel->SetText(std::move(cancelContent));
  ConfirmCB = std::move(confirmCB);
  OnShow(std::move(showCB), std::move(cancelCB));
}

void ConfirmPopupBase::HandleBeforeShow() {
  RegisterEventButton(btnConfirm, {this, &ConfirmPopupBase::OnClickConfirm});
  RegisterEventButton(btnCancel, {this, &ConfirmPopupBase::OnClickCancel});
  MessagePopup::HandleBeforeShow();
}

void ConfirmPopupBase::HandleAfterHide() {
  RegisterEventButton(btnConfirm);
  RegisterEventButton(btnCancel);
}

void ConfirmPopupBase::OnClickConfirm() {
  if (!IsOpened()) return;
  // Closing would otherwise run the cancel callback as well. The exchange empties ConfirmCB as it
  // hands the callback over, so one showing cannot confirm twice.
  ClosedCB = nullptr;
  PopupClosesItself(std::exchange(ConfirmCB, nullptr));
}

void ConfirmPopupBase::OnClickCancel() {
  if (!IsOpened()) return;
  // Drops the confirm callback with all that it captured; the cancel callback is left in place as
  // the closing one.
  ConfirmCB = nullptr;
  PopupClosesItself();
}

}  // namespace sous
