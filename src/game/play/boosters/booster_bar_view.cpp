/*
 * Builds the row of booster buttons under the HUD and hands back the handler that redraws them.
 * Each button gets its frame, icon, stock badge and click target here, but starts grey and without
 * a number; `ButtonBoosterUI::UpdateUI` fills in the real state later. The order of the types in
 * the loop is the order in which the buttons are added to the row.
 */
#include "game/play/boosters/booster_bar_view.h"

#include "game/content/so_container.h"
#include "game/play/boosters/button_booster_ui.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/hug_content.h"
#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

constexpr Vec2 kButtonSize{133, 112};
constexpr Box kBar = At(FromColumnCorner({540, 1710}), {kReferenceSize.x, kButtonSize.y});
constexpr float kButtonGap = 64;
constexpr Box kIcon = At({0, 5}, {84, 84});
constexpr Box kBadge = At(anchor::kBottomRight, {-2, 26}, {56, 56});
constexpr Insets kBadgePadding{14, 0, 14, 4};
/// Keeps it clear of the next button.
constexpr float kWidestBadge = 116;
constexpr float kStockSize = 36;

/// A disc, which a long number draws out into a pill.
Text& AddStockBadge(Node& button) {
  Node& badge = AddRow(button, kBadge, 0);
  badge.Add<Image>(Sprite("ui/badge"));
  badge.Get<LayoutGroup>()->rules.padding = kBadgePadding;
  HugContent(badge, kWidestBadge);
  Text& stock = AddFittedLabel(badge, theme::kDisplay.Sized(kStockSize), "");
  // The text's least size is the badge less its padding, so a single digit still leaves the full
  // 56 by 56 disc, and only a wider number stretches it.
  stock.GetNode().Add<LayoutElement>().minSize = kBadge.size - kBadgePadding.Total();
  return stock;
}

ButtonBoosterUI& AddBoosterButton(Node& bar, BoosterType type) {
  Node& node = AddGroup(bar, "btnBooster" + EnumName(type), Sized(kButtonSize));
  auto& button = node.Add<ButtonBoosterUI>();
  button.boosterType = type;
  const BoosterMenuSO& menu = SOContainer::BoosterMenu();
  button.imgBtnBooster = node.Add<Image>(menu.SprFrameGrey);
  button.imgIconBooster = AddImage(node, "", kIcon);
  // A type without data keeps an icon with no sprite, and `UpdateUI` skips it too.
  if (const auto* booster = menu.GetBoosterData(type)) {
    button.imgIconBooster->sprite = booster->iconGrey;
  }
  button.txtStock = AddStockBadge(node);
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
