#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/ui/popups/popup_base.h"

namespace sous {

/// A registry of popups. It keeps the open ones on a stack, of which only the top one shows, over
/// a backdrop.
class PopupHandler : public Component {
 public:
  /// Registers the popups on the children of `popupParent`.
  virtual void Initialize();
  /// Does nothing for a type that is open. It waits for any popup that is still hiding.
  virtual void ShowPopupType(PopupType type, Action showCB = {}, Action closedCB = {});
  /// Only the top popup can be closed, and only once. One that still waits to show is closed once
  /// it has shown.
  virtual void HidePopupType(PopupType type, Action hideCB = {});

  /// Empty for a type that is not registered. Throws when the popup is no `T`.
  template <class T = PopupBase>
  Ref<T> GetPopupWithType(PopupType type) const {
    const auto entry = dictPopup.find(type);
    return entry == dictPopup.end() ? nullptr : &dynamic_cast<T&>(*entry->second);
  }

  /// Uncovers the top popup, or takes the backdrop away when there is none.
  void OnShowPreviousPoupup();
  void ClearStackPopups();
  static void SetActiveObject(Node& object, bool active) { object.SetActive(active); }

  Ref<Node> objectFade;
  Ref<Node> popupParent;

 protected:
  void OnStart() override;

 private:
  struct Request {
    Ref<PopupBase> popup;
    Action showCB;
    Action closedCB;
    /// Set by a close asked for before the popup showed.
    std::optional<Action> hideCB;
  };

  void OpenRequested();
  /// The show callback of a request, followed by the close asked for meanwhile.
  Action CloseWhenShown(const Request& request);
  bool IsAnyHiding() const;

  std::map<PopupType, Ref<PopupBase>> dictPopup;
  std::vector<Ref<PopupBase>> stackPopups;
  /// The types on the stack and those in `requested`.
  std::set<PopupType> hashSetPopups;
  std::deque<Request> requested;
  bool initialized = false;
};

}  // namespace sous
