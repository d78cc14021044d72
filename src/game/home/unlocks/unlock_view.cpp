/*
 * Builds the widgets of a skin screen and stores them in the fields that `UnlockPopup` and
 * `UnlockControls` work with. Both must be filled here before the popup shows or a button is
 * offered.
 */
#include "game/home/unlocks/unlock_view.h"

#include <utility>

#include "game/home/home_screen_view.h"
#include "game/home/unlocks/unlock_controls.h"
#include "game/home/unlocks/unlock_popup.h"
#include "game/ui/hud/coin_hud_view.h"
#include "game/ui/popups/popup_view.h"

namespace sous {

Node& AddUnlockPanel(UnlockPopup& popup, std::string title) {
  AddCoinCounters(AddColumn(ContentOf(popup)), kHomeCoinsOffset, true);
  Node& panel = AddPanel(ContentOf(popup), std::move(title), kScreenPanel);
  Node& body = AddGroup(panel, "Body");
  popup.btnBack = AddCloseButton(panel, "btnBack");
  return body;
}

void AddUnlockButtons(UnlockControls& controls, const Box& box) {
  using enum ButtonColor;
  Node& parent = controls.GetNode();
  controls.btnInUsed = AddTextButton(parent, "btnInUsed", Cream, "In use", box, "icons/check");
  controls.btnSelect = AddTextButton(parent, "btnSelect", Green, "Select", box);
  controls.btnBuy = AddTextButton(parent, "btnBuy", Yellow, "", box, "icons/coin_silver");
  // The price has no widgets of its own: `ShowCost` overwrites the icon and the caption of the buy
  // button, which is why that caption starts empty.
  controls.imgCost = IconOf(*controls.btnBuy);
  controls.tmpCost = CaptionOf(*controls.btnBuy);
  for (const auto& button : {controls.btnInUsed, controls.btnSelect, controls.btnBuy}) {
    // All three share one box, so they stay hidden until `ShowButtonFor` picks one.
    button->GetNode().SetActive(false);
  }
}

}  // namespace sous
