#pragma once

#include <string>

#include "game/ui/kit/buttons.h"
#include "game/ui/popups/popup_handler.h"

namespace sous {

class SwitchesPopup;

/// Picks one of the animations in `settings/popups.json`.
enum class PopupLook {
  /// A small panel.
  Dialog,
  /// A panel or page that takes most of the screen.
  Screen,
};

/// The panel of a screen such as the shop: clear of the banner and of the coin counters.
inline constexpr Box kScreenPanel = At({0, -10}, {1000, 1540});
/// The part of any panel that lies inside its rim and under its ribbon.
inline constexpr Insets kPanelBody{52, 116, 52, 68};

void BuildPopupRegistry(PopupHandler& handler);
void BuildPopupContent(PopupBase& popup, PopupType type, PopupLook look);

/// A canvas with a backdrop, ready for `AddPopup`.
template <class Handler>
Handler& AddPopupRegistry(Node& parent, int sortOrder) {
  auto& handler = AddCanvas(parent, "Popups", sortOrder).Add<Handler>();
  BuildPopupRegistry(handler);
  return handler;
}

/// A closed popup whose content, `ContentOf` it, is as large as the window and still empty.
template <class Popup>
Popup& AddPopup(PopupHandler& handler, PopupType type, PopupLook look) {
  auto& popup = AddGroup(*handler.popupParent, EnumName(type)).Add<Popup>();
  BuildPopupContent(popup, type, look);
  return popup;
}

inline Node& ContentOf(const PopupBase& popup) { return popup.contentCG->GetNode(); }

/// Dims the window and keeps the pointer from all that lies below.
Node& AddBackdrop(Node& parent);
/// A framed panel with its title on a ribbon across the top edge.
Node& AddPanel(Node& parent, std::string title, const Box& box);
/// On the panel's top right corner.
Button& AddCloseButton(Node& panel, std::string name);
/// Adds the three switch rows, each of `rowSize`, to a stack.
void AddSwitchRows(SwitchesPopup& popup, Node& stack, Vec2 rowSize);

}  // namespace sous
