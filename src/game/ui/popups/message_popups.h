#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

/// What the queued popups share: a text, and layouts that are rebuilt once it has been set.
class MessagePopup : public PopupBase {
 public:
  Ref<Text> tmpContent;
  Ref<Button> btnConfirm;
  std::vector<Ref<Node>> Layouts;

 protected:
  void HandleBeforeShow() override;

 private:
  void OnRefreshUI();
};

/// A message with one button.
class NotifyPopupBase : public MessagePopup {
 public:
  /// `confirmCB` runs when the popup has closed.
  void OnShowNotify(std::string content, Action confirmCB, std::string confirmContent,
                    Action showCB);

  Ref<Text> tmpConfirm;

 protected:
  void HandleBeforeShow() override;
  void HandleAfterHide() override;

 private:
  void OnClickConfirm();
};

/// A question with two buttons.
class ConfirmPopupBase : public MessagePopup {
 public:
  /// Exactly one of `confirmCB` and `cancelCB` runs, when the popup has closed.
  void OnShowConfirm(std::string content, Action confirmCB, Action cancelCB,
                     std::string confirmContent, std::string cancelContent, Action showCB);

  Ref<Text> tmpConfirm;
  Ref<Text> tmpCancel;
  Ref<Button> btnCancel;

 protected:
  void HandleBeforeShow() override;
  void HandleAfterHide() override;

 private:
  void OnClickConfirm();
  void OnClickCancel();

  Action ConfirmCB;
};

}  // namespace sous
