/*
 * Fills one pooled row from its product and runs the short show after a purchase. `Initialize`
 * settles the kind of button first, because the price buttons are matched against it, then brings
 * a random pack's price up to date and draws the row. Later refreshes redraw everything except the
 * kind of button. `ShowPurchase` refills the package lines before it hands the row to the reward
 * effect, and `DespawnEffect` empties them again. A random pack's price is written into the shared
 * product, not kept in the row.
 */
#include "game/home/shop/shop_item.h"

#include <cstddef>
#include <utility>

#include <fmt/core.h>

#include "game/common/pools/pool_manager.h"
#include "game/common/utility_manager.h"
#include "game/home/shop/product_sale.h"
#include "game/home/shop/shop_popup.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr float kFirstRandomPackPrice = 100;
constexpr float kLaterRandomPackPrice = 150;

// Any exchange type but silver gets the gold button, `None` included, and a gift gets the free
// one.
ShopButtonType ButtonTypeOf(const IProduct& product) {
  switch (product.purchaseType) {
    case PurchaseType::ExchangeCurrency:
      return product.GetExchangeCurrencyType() == ExchangeCurrencyType::SilverExchange
                 ? ShopButtonType::SilverExchange
                 : ShopButtonType::GoldExchange;
    case PurchaseType::WatchAd: return ShopButtonType::WatchAd;
    case PurchaseType::Gift: break;
  }
  return ShopButtonType::Free;
}

bool IsPackage(const IProduct& product) {
  return product.packageProductType == PackageProductType::Package ||
         product.packageProductType == PackageProductType::BoosterPack;
}

// Where this is false the row shows its amount instead, so a currency product with no time limit
// and an `Amount` of 50 reads "x50".
bool GoesByName(const IProduct& product) {
  using enum PackageProductType;
  const PackageProductType kind = product.packageProductType;
  return IsPackage(product) || kind == RemoveAd || kind == Item ||
         (kind == Currency && product.packageEventType == PackageEventType::TimeLimit);
}

// Read from the shop record at each call, so the price drops from 150 back to 100 once the record
// no longer reports the product as purchased.
float RandomPackPrice(const IProduct& product) {
  return ShopRecord().IsDailyProductPurchased(product.ProductID) ? kLaterRandomPackPrice
                                                                 : kFirstRandomPackPrice;
}

}  // namespace

void ShopItem::Initialize(std::shared_ptr<IProduct> product) {
  itemProduct = std::move(product);
  shopButtonType = itemProduct ? ButtonTypeOf(*itemProduct) : ShopButtonType::Free;
  // A random pack is already drawn in here, through `UpdateExchangePrice`. The `SetShopUI` that
  // follows is for all other products.
  CheckRandomBoosterItem();
  SetShopUI();
  GetNode().SetActive(true);
  UtilityManager::UpdateCanvas(layouts);
}

void ShopItem::PurchaseItem() {
  // `ShopPopup::PurchaseItem` dereferences the product without a check, so a row that has none
  // must stop here.
  if (itemProduct) ShopPopup::PurchaseItem(*this);
}

void ShopItem::DisablePurchaseButton() {
  // Touches only the button of the row's own kind. The next `SetShopUI` enables it again and hides
  // the mark, then decides anew.
  for (const ShopButton& entry : ListShopButton) {
    if (entry.shopButtonType == shopButtonType) entry.button->SetInteractable(false);
  }
  SoldOutMark->SetActive(true);
}

void ShopItem::CheckRandomBoosterItem() {
  // By the product, since the component stays on a row that goes on to show other things.
  if (itemProduct && ShopRandomBoosterItem::IsRandomPack(*itemProduct)) {
    // This runs at each refresh of the shop, and `GetOrAdd` keeps it to one component per row.
    GetNode().GetOrAdd<ShopRandomBoosterItem>().Initialize(*this);
  }
}

void ShopItem::ShowPurchase(std::span<const Sprite> granted) {
  // The earlier routine has to stop first. If a second purchase came 0.6 seconds after the first,
  // the old wait would end 0.4 seconds later and despawn the new effect.
  StopAllRoutines();
  DespawnEffect();
  // `DespawnEffect` has just emptied the list that the loop below writes through.
  SetPackageLines();
  // The shorter list decides: with two pictures for three lines, the third line keeps its item's
  // own icon.
  for (std::size_t i = 0; i < granted.size() && i < listPackageItems.size(); ++i) {
    listPackageItems[i].Icon->sprite = granted[i];
  }
  StartRoutine(OnCompletePurchasedItem());
}

void ShopItem::DespawnEffect() {
  // The member is emptied before the pool gets the effect, so a second call cannot hand back the
  // same one.
  PoolManager::DeSpawn(PoolType::UI, std::exchange(effectSpawner, nullptr));
  listPackageItems.clear();
}

void ShopItem::SetShopUI() {
  if (!itemProduct) return;
  const IProduct& product = *itemProduct;
  ShopIcon->sprite = product.icon;
  ProductName->SetText(product.ProductName);
  ValueText->SetText(GoesByName(product) ? product.ProductName
                                         : fmt::format("x{}", product.Amount));
  RewardAmount->SetActive(!IsPackage(product));
  RewardItems->SetActive(IsPackage(product));
  SetPackageLines();
  SetPriceButtons();
  SetDailyLabel();
  SoldOutMark->SetActive(false);
  // Has to come last, since `SetPriceButtons` enables every button and the line above hides the
  // mark.
  if (IsSoldOut(product)) DisablePurchaseButton();
}

void ShopItem::SetPriceButtons() {
  for (const ShopButton& entry : ListShopButton) {
    const bool shown = entry.shopButtonType == shopButtonType;
    // Hidden buttons are enabled too, because the row may show a product of another kind next.
    entry.button->SetInteractable(true);
    entry.button->GetNode().SetActive(shown);
    if (!shown) continue;
    // The other two kinds keep the caption they were built with.
    if (itemProduct->purchaseType == PurchaseType::ExchangeCurrency) {
      entry.PriceText->SetText(fmt::format("{}", itemProduct->price));
    }
    entry.button->onClick.Set({this, &ShopItem::PurchaseItem});
  }
}

void ShopItem::SetDailyLabel() {
  const bool daily = itemProduct->GetDailyPurchaseType() == DailyPurchaseType::DailyProduct;
  LimitProgress->SetActive(daily);
  if (!daily) return;
  // Two purchases today under a limit of five read "Daily 2/5".
  ProgressText->SetText(fmt::format(
      "Daily {}/{}", ShopRecord().GetDailyProductPurchasedAmount(itemProduct->ProductID),
      itemProduct->expositionLimit));
}

void ShopItem::SetPackageLines() {
  listPackageItems.clear();
  const PackageItems items = itemProduct->GetPackageSO();
  for (std::size_t i = 0; i < packageItems.size(); ++i) {
    PackageItem& line = packageItems[i];
    line.Package->SetActive(i < items.size());
    if (i >= items.size()) continue;
    line.Icon->sprite = items[i]->GetIcon();
    line.Amount = items[i]->amount;
    line.ValueText->SetText(fmt::format("x{}", line.Amount));
    // A copy, but its references lead to the same nodes, so a picture set through it appears on
    // the row.
    listPackageItems.push_back(line);
  }
}

Task<> ShopItem::OnCompletePurchasedItem() {
  effectSpawner =
      PoolManager::Spawn(PoolType::UI, rewardEffectSpawnerPrefab, EffectSpawnerParent, true);
  effectSpawner->Initialize(*this);
  // The popup starts a wait of the same length after this one, and its refresh skips a row whose
  // effect is still out.
  co_await Seconds(kPurchaseShowTime);
  DespawnEffect();
}

bool ShopRandomBoosterItem::IsRandomPack(const IProduct& product) {
  // Only the first item decides, and the test for an empty package has to precede `front()`.
  const PackageItems items = product.GetPackageSO();
  // Items that are no boosters answer RandomBooster too.
  return product.packageProductType == PackageProductType::BoosterPack && !items.empty() &&
         items.front()->GetRewardType() == RewardType::Booster &&
         items.front()->GetBoosterType() == BoosterType::RandomBooster;
}

bool ShopRandomBoosterItem::IsPriceOutOfDate(const IProduct& product) {
  // After the first purchase the product still says 100 while the record now asks for 150, so this
  // is true until `Initialize` writes the new price. Comparing exactly works because both prices
  // are whole numbers.
  return IsRandomPack(product) && product.price != RandomPackPrice(product);
}

void ShopRandomBoosterItem::Initialize(ShopItem& row) {
  shopItem = row;
  IProduct& product = *shopItem->ItemProduct();
  // Set before the redraw, which prints it. Everyone who holds this product sees the new price.
  product.price = RandomPackPrice(product);
  shopItem->UpdateExchangePrice();
}

}  // namespace sous
