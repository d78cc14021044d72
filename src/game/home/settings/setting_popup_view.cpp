/*
 * Adds the settings popup as a dialog and builds its panel: a stack of switch rows, the exit
 * button below it and a close button. Both buttons are stored in the popup, which binds them when
 * shown.
 */
#include "game/home/settings/setting_popup_view.h"

#include "game/home/settings/setting_popup.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

constexpr Box kPanel = Sized({880, 880});
// Three rows and two gaps need 3 * 148 + 2 * 16 = 476.
constexpr Box kSwitches = At(anchor::kTop, {0, -366}, {740, 480});
constexpr Vec2 kSwitchRowSize{740, 148};
constexpr float kSwitchRowGap = 16;
constexpr Box kExitButton = At(anchor::kBottom, {0, 160}, {480, 140});

}  // namespace

void AddSettingPopup(PopupHandler& popups) {
  auto& popup = AddPopup<SettingPopup>(popups, PopupType::SettingPopup, PopupLook::Dialog);
  Node& panel = AddPanel(ContentOf(popup), "Settings", kPanel);
  AddSwitchRows(popup, AddStack(panel, kSwitches, kSwitchRowGap), kSwitchRowSize);
  popup.ExitButton =
      AddTextButton(panel, "ExitButton", ButtonColor::Red, "Exit game", kExitButton, "icons/exit");
  popup.CloseButton = AddCloseButton(panel, "CloseButton");
}

}  // namespace sous
