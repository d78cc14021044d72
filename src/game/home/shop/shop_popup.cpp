/*
 * Opens, fills, refreshes and empties the shop. `HandleBeforeShow` clears the shelves and launches
 * `InitializePackages`, which spawns the package rows and then opens the first tab. A change of
 * tab returns the old tab's rows to the pool and launches `InitializeProducts` for the new ones.
 * `CheckPurchasedProducts` decides which rows and panels are seen, once a tab is filled, after a
 * purchase and at midnight UTC. `ListShopItem` repeats the rows of the two other lists, so all
 * three have to change together.
 */
#include "game/home/shop/shop_popup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/audio/audio_controller.h"
#include "game/common/pools/pool_manager.h"
#include "game/common/utc_midnight.h"
#include "game/common/utility_manager.h"
#include "game/content/shop/iap_manager.h"
#include "game/home/shop/product_sale.h"

namespace sous {
namespace {

// Indexed by tab, so the order has to match that of the tab buttons. `at` throws for a tab past
// the last entry.
constexpr std::array kTabProducts{&IAPSettingSO::ListGoldProducts,
                                  &IAPSettingSO::ListBoosterProducts,
                                  &IAPSettingSO::ListRecipeProducts};

bool IsShown(const Ref<ShopItem>& row) { return row->GetNode().IsActive(); }

// A product sold only once leaves the shelf unless it is the premium ad pack. Any other stays if
// it has a daily limit, since it can sell again the next day.
bool StaysWhenSoldOut(const IProduct& product) {
  return product.purchaseAmountType == PurchaseAmountType::OnlyOne
             ? product.GetPackageType() == PackageType::PremiumAdPack
             : product.GetDailyPurchaseType() != DailyPurchaseType::None;
}

void ReturnToPool(const Ref<ShopItem>& row) {
  // The pool would take a row that is hidden for one that it has back already.
  PoolManager::DeSpawn(PoolType::UI, row->GetNode().SetActive(true));
}

}  // namespace

void ShopPopup::SwitchProductTab(std::size_t tab) {
  AudioController::PlayClick();
  HighlightTab(tab);
  Shelves->ScrollTo(0);
  DeSpawnProducts();
  // The handle lets `DeSpawnProducts` stop a filling that is still under way. Without that, two
  // quick taps could mix the rows of two tabs.
  productSpawning = Launch(InitializeProducts(IAPManager::IAPSetting().*kTabProducts.at(tab)));
}

void ShopPopup::CheckPurchasedProducts() {
  for (const Ref<ShopItem>& row : ListShopItem) {
    // A refresh would put the items' own icons back over the granted ones, and hiding the row
    // would disable it and so end its show.
    if (row->IsShowingPurchase()) continue;
    row->CheckRandomBoosterItem();
    row->UpdateExchangePrice();
    const IProduct& product = *row->ItemProduct();
    // The row is only hidden and stays in its lists, which is why `ReturnToPool` has to activate
    // it first.
    if (IsSoldOutForGood(product) && !StaysWhenSoldOut(product)) row->GetNode().SetActive(false);
  }
  const auto productCount = std::ranges::count_if(ListProductItem, IsShown);
  ProductItemParent->SetActive(productCount > 0);
  // The note also shows with no tile at all, when the tiles' parent is hidden and takes no room.
  ComingSoonNote->SetActive(productCount <= 1);
  ProductPanel->SetActive(true);
  PackagePanel->SetActive(std::ranges::any_of(ListPackageItem, IsShown));
  UtilityManager::UpdateCanvas(layouts);
}

void ShopPopup::HandleBeforeShow() {
  PopupBase::HandleBeforeShow();
  AddListeners();
  HighlightTab(0);
  // Also hides both panels, which stay hidden until the first tab is filled.
  DeSpawn();
  packageSpawning = Launch(InitializePackages());
  midnightRefresh = Launch(RefreshEachMidnight());
}

void ShopPopup::HandleAfterHide() {
  PopupBase::HandleAfterHide();
  RemoveListeners();
  // The refresh loops without end, so it runs until it is stopped here.
  midnightRefresh.Stop();
  DeSpawn();
}

void ShopPopup::AddListeners() {
  for (std::size_t tab = 0; tab < ProductTabButton.size(); ++tab) {
    // The tab is captured by value, because the loop variable is gone by the time of a tap.
    RegisterEventButton(ProductTabButton[tab], {this, [this, tab] { SwitchProductTab(tab); }});
  }
  RegisterEventButton(CloseButton, {this, &ShopPopup::ClosePopup});
}

void ShopPopup::RemoveListeners() {
  for (const Ref<Button>& tab : ProductTabButton) RegisterEventButton(tab);
  RegisterEventButton(CloseButton);
}

void ShopPopup::ClosePopup() {
  AudioController::PlayClick();
  PopupClosesItself();
}

void ShopPopup::HighlightTab(std::size_t tab) {
  for (std::size_t i = 0; i < ProductTabOn.size(); ++i) ProductTabOn[i]->SetActive(i == tab);
}

// Enters the row in `ListShopItem` only. The caller also has to add it to the list of its kind,
// since rows go back to the pool from there.
template <class Row>
Row& ShopPopup::SpawnRow(const TemplateOf<Row>& prefab, Node& parent,
                         std::shared_ptr<IProduct> product) {
  Row& row = PoolManager::Spawn(PoolType::UI, prefab, parent, true);
  row.Initialize(std::move(product));
  row.GetNode().SetLocalScale(1);
  ListShopItem.emplace_back(row);
  return row;
}

Task<> ShopPopup::InitializePackages() {
  co_await EndOfFrame();
  for (const auto& product : IAPManager::ListProducts()) {
    if (product->packageProductType != PackageProductType::Package) continue;
    ListPackageItem.emplace_back(SpawnRow(ShopPackageItemPrefab, *PackageItemParent, product));
  }
  co_await EndOfFrame();
  UtilityManager::UpdateCanvas(layouts);
  co_await EndOfFrame();
  // This stops only `productSpawning`, so the task does not cancel itself. Coming last, it keeps
  // the packages ahead of the tab's rows in `ListShopItem`.
  SwitchProductTab(0);
}

Task<> ShopPopup::InitializeProducts(ProductList products) {
  co_await EndOfFrame();
  for (const auto& product : products) {
    ListProductItem.emplace_back(SpawnRow(ShopItemPrefab, *ProductItemParent, product));
  }
  CheckPurchasedProducts();
}

Task<> ShopPopup::RefreshEachMidnight() {
  for (;;) {
    co_await UtcMidnight();
    // With no rows, the check would still switch the product panel on, with nothing but the note
    // in it.
    if (!ListShopItem.empty()) CheckPurchasedProducts();
  }
}

void ShopPopup::DeSpawnProducts() {
  productSpawning.Stop();
  for (const Ref<ShopItem>& row : std::exchange(ListProductItem, {})) {
    // Takes out this tab's rows alone and leaves the packages listed.
    std::erase(ListShopItem, row);
    ReturnToPool(row);
  }
}

void ShopPopup::DeSpawn() {
  // Has to stop first, as the task ends by opening a tab and would fill the shelves again.
  packageSpawning.Stop();
  DeSpawnProducts();
  std::ranges::for_each(std::exchange(ListPackageItem, {}), ReturnToPool);
  ListShopItem.clear();
  // Both come back together, or the packages would be seen to jump down under the first tab's rows.
  ProductPanel->SetActive(false);
  PackagePanel->SetActive(false);
}

}  // namespace sous
