#include "game/play/boosters/booster_bar_view.h"

#include "game/content/so_container.h"
#include "game/play/boosters/button_booster_ui.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

constexpr Vec2 kButtonSize{133, 112};
constexpr Box kBar = At(FromColumnCorner({540, 1710}), {kReferenceSize.x, kButtonSize.y});
constexpr float kButtonGap = 64;
constexpr Box kIcon = At({0, 5}, {84, 84});
constexpr Vec2 kBadgeOffset{-2, 26};
/// Wider than the badge: the outline keeps a long number readable.
constexpr Box kStock = At({0, 2}, {100, 56});
constexpr float kStockSize = 36;

ButtonBoosterUI& AddBoosterButton(Node& bar, BoosterType type) {
  Node& node = AddGroup(bar, EnumName(type) + "Button", Sized(kButtonSize));
  auto& button = node.Add<ButtonBoosterUI>();
  button.boosterType = type;
  const BoosterMenuSO& menu = SOContainer::BoosterMenu();
  button.imgBtnBooster = node.Add<Image>(menu.SprFrameGrey);
  button.imgIconBooster = AddImage(node, "", kIcon);
  if (const auto* booster = menu.GetBoosterData(type)) {
    button.imgIconBooster->sprite = booster->iconGrey;
  }
  Node& badge = AddImage(node, "ui/badge", anchor::kBottomRight, kBadgeOffset).GetNode();
  button.txtStock = AddLabel(badge, theme::kDisplay.Sized(kStockSize), "", kStock);
  button.btnBooster = MakeButton(node);
  return button;
}

}  // namespace

BoosterUIHandler& AddBoosterBar(Node& hud) {
  Node& row = AddRow(hud, kBar, kButtonGap);
  auto& bar = row.Add<BoosterUIHandler>();
  for (const auto type : {BoosterType::Overheat, BoosterType::GodSlice, BoosterType::Frozen}) {
    bar.buttonBoosterUIs.emplace_back(AddBoosterButton(row, type));
  }
  return bar;
}

}  // namespace sous
