/*
 * Lays out the shop popup: the coin counters, the panel with its tabs, and a scrolling list with
 * the products above the packages. `AddShopPopup` hands `ShopPopup` references to the parts that
 * it fills and switches later. No product row is made here, only the empty parents and the
 * templates for the rows. Both areas are grids that fit their content, so they have to be laid out
 * again whenever rows come, go or hide.
 */
#include "game/home/shop/shop_popup_view.h"

#include <cstddef>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "game/home/home_screen_view.h"
#include "game/home/shop/shop_item_view.h"
#include "game/home/shop/shop_popup.h"
#include "game/ui/hud/coin_hud_view.h"
#include "game/ui/hud/hud_item.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

constexpr Box kTabRow = At(anchor::kTop, {0, -56}, {896, 112});
// Three tabs and two gaps take 3 * 292 + 2 * 6 = 888 of the row's 896.
constexpr Box kTab = Sized({292, 112});
constexpr float kTabGap = 6;
// Starts the list below the tab row: its height of 112 and 10 more.
constexpr Insets kShelves{0, 122, 0, 0};
/// Leaves room for the tags that stick out over the cards.
constexpr Vec2 kTileSpacing{kShopGap, 18};
constexpr Insets kOverTiles{0, 10, 0, 0};

constexpr Box kHeading = Sized({kShopWidth, 76});
constexpr Box kHeadingRule = Sized({220, 8});
constexpr Box kHeadingIcon = Sized({60, 60});
constexpr float kHeadingGap = 14;

// The width is 872 - 284 - 10 = 578, which equals two tiles and the gap between them. The note
// thus fills the row beside a single tile.
constexpr Box kComingSoon = Sized({kShopWidth - kShopTileSize.x - kShopGap, kShopTileSize.y});
constexpr Box kComingSoonPicture = At(anchor::kTop, {0, -160}, {256, 256});
constexpr Box kComingSoonTitle = At(anchor::kBottom, {0, 146}, {520, 60});
constexpr Box kComingSoonText = At(anchor::kBottom, {0, 86}, {520, 56});

/// As large as what it holds.
Node& AddGrid(Node& parent, std::string name, std::size_t columns, Vec2 spacing,
              Insets padding = {}) {
  // Starts with no size of its own and gets it from the layout group, through `fitWidth` and
  // `fitHeight`.
  Node& grid = AddGroup(parent, std::move(name), Sized({}));
  grid.Add<LayoutGroup>(LayoutGroup::Rules{.columns = columns,
                                           .spacing = spacing,
                                           .padding = padding,
                                           .fitWidth = true,
                                           .fitHeight = true});
  return grid;
}

void AddTabs(ShopPopup& popup, Node& body) {
  Node& row = AddRow(body, kTabRow, kTabGap);
  // The order sets the tab numbers, and `kTabProducts` in the popup's code has to list its
  // products in the same order.
  for (const char* caption : {"Gold", "Boosters", "Recipes"}) {
    // The button is not in the list yet, so its size gives the numbers 0, 1 and 2 in turn.
    const Tab tab = AddTab(row, fmt::format("ProductTabButton{}", popup.ProductTabButton.size()),
                           caption, kTab);
    popup.ProductTabButton.emplace_back(tab.button);
    // Both lists grow together, so one index means the same tab in each, as `HighlightTab` needs.
    popup.ProductTabOn.emplace_back(tab.on);
  }
}

Node& AddComingSoonNote(Node& parent) {
  Node& note = AddGroup(parent, "ComingSoon", kComingSoon);
  AddImage(note, "food/coming_soon", kComingSoonPicture);
  AddLabel(note, theme::kHeading, "More is cooking!", kComingSoonTitle);
  AddLabel(note, theme::kCaption, "Good things take time to simmer.", kComingSoonText);
  return note;
}

void AddProductArea(ShopPopup& popup, Node& list) {
  // A single row, so the grid of tiles and the note stand side by side.
  popup.ProductPanel =
      AddGrid(list, "ProductPanel", LayoutGroup::kSingleRow, kTileSpacing, kOverTiles);
  // Three columns, so a fourth product starts a second row.
  popup.ProductItemParent = AddGrid(*popup.ProductPanel, "Products", kShopColumns, kTileSpacing);
  popup.ComingSoonNote = AddComingSoonNote(*popup.ProductPanel);
  popup.ShopItemPrefab = ShopItemTemplate();
}

void AddPackageArea(ShopPopup& popup, Node& list) {
  // The heading and the rows share this panel, so hiding it once no package is left takes the
  // heading away too.
  popup.PackagePanel = AddGrid(list, "PackagePanel", 1, {});
  Node& heading = AddRow(*popup.PackagePanel, kHeading, kHeadingGap);
  AddImage(heading, "ui/divider", kHeadingRule);
  AddImage(heading, "icons/star", kHeadingIcon);
  AddFittedLabel(heading, theme::kHeading, "Packages");
  AddImage(heading, "icons/star", kHeadingIcon);
  AddImage(heading, "ui/divider", kHeadingRule);
  popup.PackageItemParent = AddGrid(*popup.PackagePanel, "Packages", 1, {0, kShopGap});
  popup.ShopPackageItemPrefab = ShopPackageItemTemplate();
}

/// They cover the home screen's own, which the backdrop dims.
void AddBalances(Node& content) {
  Node& counters = AddCoinCounters(AddColumn(content), kHomeCoinsOffset, true);
  // Searches only below the counters just added, so no others lose their plus.
  for (const Ref<HUDItem>& counter : counters.GetInSubtree<HUDItem>()) counter->showPlus = false;
}

}  // namespace

void AddShopPopup(PopupHandler& popups) {
  auto& popup = AddPopup<ShopPopup>(popups, PopupType::ShopPopup, PopupLook::Screen);
  AddBalances(ContentOf(popup));
  Node& panel = AddPanel(ContentOf(popup), "Shop", kScreenPanel);
  Node& body = AddGroup(panel, "Body", Fill(kPanelBody));
  AddTabs(popup, body);
  popup.Shelves = AddScrollList(body, Fill(kShelves), 0);
  // Products come before packages, which puts the packages under whichever tab is open.
  AddProductArea(popup, *popup.Shelves->content);
  AddPackageArea(popup, *popup.Shelves->content);
  // The content holds both areas, so one update covers the whole list after rows have changed.
  popup.layouts = {popup.Shelves->content};
  popup.CloseButton = AddCloseButton(panel, "CloseButton");
}

}  // namespace sous
