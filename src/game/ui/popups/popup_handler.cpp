/*
 * Keeps a scene's popups on a stack and lets one transition finish before the next popup opens. A
 * show request waits in `requested`; `OpenRequested` first force-hides the popup on top, then
 * pushes the new one and shows it. A close pops the top, and its completion opens what waits or
 * uncovers the popup below. A popup that is on the stack but Closed is therefore a covered one.
 */
#include "game/ui/popups/popup_handler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace sous {

void PopupHandler::Initialize() {
  for (const Ref<Node>& child : popupParent->Children()) {
    const Ref<PopupBase> popup = child->Get<PopupBase>();
    if (!popup) continue;
    popup->Initialize(*this);
    if (!dictPopup.emplace(popup->PopupType(), popup).second) {
      throw std::logic_error("A registry holds a second " + EnumName(popup->PopupType()));
    }
  }
}

void PopupHandler::ShowPopupType(PopupType type, Action showCB, Action closedCB) {
  const Ref<PopupBase> popup = GetPopupWithType(type);
  if (!popup) {
    LogWarning("Show Popup mismatch:{0}", EnumName(type));
    return;
  }
  // The type stays in the set until its close begins. A repeated request before that is ignored
  // with its callbacks, while one made during the hiding waits and reopens the popup.
  if (!hashSetPopups.insert(type).second) return;
  SetActiveObject(*objectFade, true);
  requested.push_back({popup, std::move(showCB), std::move(closedCB), std::nullopt});
  OpenRequested();
}

void PopupHandler::HidePopupType(PopupType type, Action hideCB) {
  const auto waiting = std::ranges::find(
      requested, type, [](const Request& request) { return request.popup->PopupType(); });
  if (waiting != requested.end()) {
    // Not shown yet, so the close is only noted, and `CloseWhenShown` carries it out.
    waiting->hideCB = std::move(hideCB);
    return;
  }
  if (const auto popup = GetPopupWithType(type); popup && popup->IsHiding()) return;
  if (stackPopups.empty()) {
    if (IsAnyHiding()) return;
    SetActiveObject(*objectFade, false);
    hashSetPopups.clear();
    return;
  }
  const Ref<PopupBase> top = stackPopups.back();
  if (top->PopupType() != type) {
    LogWarning("Hide Popup mismatch. Current:{0} - Requested:{1}", EnumName(top->PopupType()),
               EnumName(type));
    return;
  }
  // Removed before the hiding starts, so callbacks run at its end already find the popup below on
  // top.
  stackPopups.pop_back();
  hashSetPopups.erase(type);
  top->OnHide({this, [this, hideCB = std::move(hideCB)] {
                 RunGuarded(hideCB);
                 // Waiting requests go first. If one opens, the top is no longer Closed and the
                 // next call leaves the covered popup hidden instead of flashing it up.
                 OpenRequested();
                 OnShowPreviousPoupup();
               }});
}

void PopupHandler::OnShowPreviousPoupup() {
  if (IsAnyHiding()) return;  // Its end will come back here.
  if (stackPopups.empty()) {
    SetActiveObject(*objectFade, false);
  } else if (stackPopups.back()->IsClosed()) {
    stackPopups.back()->ForceShow();
  }
}

void PopupHandler::ClearStackPopups() {
  hashSetPopups.clear();
  stackPopups.clear();
  requested.clear();
}

void PopupHandler::OnStart() {
  // A second `Initialize` would throw, as every type would already be in `dictPopup`.
  if (!std::exchange(initialized, true)) Initialize();
}

void PopupHandler::OpenRequested() {
  while (!requested.empty() && !IsAnyHiding()) {
    if (!stackPopups.empty() && !stackPopups.back()->IsClosed()) {
      // With A open and B requested, A is force-hidden and this method runs again at its end. A is
      // then Closed, so B is pushed over it and shown.
      stackPopups.back()->ForceHide({this, &PopupHandler::OpenRequested});
      return;
    }
    // Copied, because the element is gone after the pop and showing may add requests.
    const Request request = requested.front();
    requested.pop_front();
    stackPopups.push_back(request.popup);
    request.popup->OnShow(request.hideCB ? CloseWhenShown(request) : request.showCB,
                          request.closedCB);
  }
}

Action PopupHandler::CloseWhenShown(const Request& request) {
  return {this, [this, type = request.popup->PopupType(), showCB = request.showCB,
                 hideCB = *request.hideCB] {
            RunGuarded(showCB);
            HidePopupType(type, hideCB);
          }};
}

bool PopupHandler::IsAnyHiding() const {
  // Looks at all registered popups, because one that is closing has already left the stack.
  return std::ranges::any_of(dictPopup, [](const auto& entry) { return entry.second->IsHiding(); });
}

}  // namespace sous
