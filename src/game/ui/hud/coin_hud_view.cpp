/*
 * Builds the row of coin counters and makes the coin sprites available to inline text. A single
 * template assembles either counter, so the two differ only in class, name and currency.
 * `showPlus` selects the width and the room for the number.
 */
#include "game/ui/hud/coin_hud_view.h"

#include <string>
#include <utility>

#include "engine/core/app_state.h"
#include "game/content/so_container.h"
#include "game/ui/hud/coin_hud.h"
#include "game/ui/kit/buttons.h"

namespace sous {
namespace {

constexpr Vec2 kPlainSize{204, 80};
constexpr Vec2 kSizeWithPlus{290, 80};
constexpr float kCounterGap = 10;
constexpr Insets kPill{30, 8, 0, 8};
constexpr Box kCoin = At(anchor::kLeft, {38, 0}, {80, 80});
constexpr Box kPlus = At(anchor::kRight, {-30, 0}, {64, 64});
constexpr Insets kPlainValue{76, 0, 14, 0};
// Leaves 290 - 80 - 66 = 144 for the number, against 204 - 76 - 14 = 114 in the plain counter.
constexpr Insets kValueBesidePlus{80, 0, 66, 0};
constexpr float kValueSize = 42;

template <class Counter>
void AddCounter(Node& row, std::string name, CurrencyType currency, bool showPlus) {
  Node& node = AddGroup(row, std::move(name), Sized(showPlus ? kSizeWithPlus : kPlainSize));
  AddImage(node, "ui/pill", Fill(kPill));
  // `CoinHUD::OnInitialize` reads `currencyType` and looks for the Button on this node, so both
  // must be in place before it runs.
  auto& counter = node.Add<Counter>();
  counter.currencyType = currency;
  counter.spriteICon = SOContainer::CommonSO().GetSpriteCurrency(currency);
  counter.showPlus = showPlus;
  counter.tmpValue = AddLabel(node, theme::kHeading.Sized(kValueSize).Colored(kWhite), "",
                              Fill(showPlus ? kValueBesidePlus : kPlainValue));
  counter.imgIcon = AddImage(node, "", kCoin);
  counter.imgPlus = AddImage(node, "icons/plus", kPlus);
  MakeButton(node);
}

}  // namespace

Node& AddCoinCounters(Node& parent, Vec2 offset, bool showPlus) {
  // The size is left empty because the layout group fits the row to its counters: 2 * 204 + 10 =
  // 418 wide when plain. The top left pivot keeps `offset` the fixed corner.
  Node& row =
      AddGroup(parent, "Coins", At(anchor::kTopLeft, offset, {})).SetPivot(anchor::kTopLeft);
  row.Add<LayoutGroup>(
      LayoutGroup::Rules{.spacing = {kCounterGap, 0}, .fitWidth = true, .fitHeight = true});
  AddCounter<SilverCoinHUD>(row, "SilverCoinHUD", CurrencyType::SilveCoin, showPlus);
  AddCounter<GoldCoinHUD>(row, "GoldCoinHUD", CurrencyType::GoldCoin, showPlus);
  return row;
}

void RegisterCoinSprites() {
  for (const CurrencyType coin : {CurrencyType::SilveCoin, CurrencyType::GoldCoin}) {
    // The key is the enumerator's name, so renaming a coin's enumerator breaks label texts that
    // use the old one.
    AppState<InlineSprites>().byName[EnumName(coin)] =
        SOContainer::CommonSO().GetSpriteCurrency(coin);
  }
}

}  // namespace sous
