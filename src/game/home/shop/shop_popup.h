#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/singleton.h"
#include "engine/ui/scroll_view.h"
#include "game/home/shop/shop_item.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

/// Three tabs of products, and the packages under whichever is open.
class ShopPopup : public PopupBase {
 public:
  /// Carried from the tap to the grant. While an advertisement loads, the row may go back to the
  /// pool or on to another product, and the shop itself may be gone.
  struct Purchase {
    Ref<ShopItem> row;
    std::shared_ptr<const IProduct> product;
  };

  static Ref<ShopPopup> Instance() { return InstanceSlot<ShopPopup>(); }
  // Of the latest purchase; empty before the first.
  static Ref<ShopItem> CurrentPurchasedItem();
  static std::shared_ptr<const IProduct> CurrentProduct();

  /// Refuses a product that is sold out, also while its row does not say so yet, and a row whose
  /// advertisement has not answered yet.
  static void PurchaseItem(ShopItem& row);
  static void ExchangeCurrency(const Purchase& purchase);
  static void WatchAd(const Purchase& purchase);
  /// Grants and books in one frame, so that both are stored together.
  static void OnPurchaseComplete(const Purchase& purchase);
  static void OnPurchaseFailed(const Purchase& purchase);

  /// 0 is gold, 1 boosters and 2 recipes.
  void SwitchProductTab(std::size_t tab);
  /// Refreshes the rows and takes away those that will never sell again. A row whose rewards are
  /// still rising is left for the call that follows its own purchase.
  void CheckPurchasedProducts();

  Ref<Node> PackagePanel;
  Ref<Node> ProductPanel;
  Ref<Node> PackageItemParent;
  Ref<Node> ProductItemParent;
  TemplateOf<ShopPackageItem> ShopPackageItemPrefab;
  TemplateOf<ShopItem> ShopItemPrefab;
  std::vector<Ref<Button>> ProductTabButton;
  std::vector<Ref<Node>> ProductTabOn;
  Ref<Button> CloseButton;
  Ref<ScrollView> Shelves;
  /// Fills a tab that has one product at most.
  Ref<Node> ComingSoonNote;
  std::vector<Ref<Node>> layouts;

 private:
  void OnCreate() override { InstanceSlot<ShopPopup>() = this; }
  void HandleBeforeShow() override;
  void HandleAfterHide() override;
  void AddListeners();
  void RemoveListeners();
  void ClosePopup();
  void HighlightTab(std::size_t tab);

  Task<> InitializePackages();
  Task<> InitializeProducts(ProductList products);
  /// The daily limits start again at midnight, also for the rows on show.
  Task<> RefreshEachMidnight();
  template <class Row>
  Row& SpawnRow(const TemplateOf<Row>& prefab, Node& parent, std::shared_ptr<IProduct> product);
  void DeSpawnProducts();
  void DeSpawn();

  Task<> SetProductPurchasedItem(Purchase purchase, std::vector<Sprite> granted);

  std::vector<Ref<ShopItem>> ListProductItem;
  std::vector<Ref<ShopPackageItem>> ListPackageItem;
  /// The packages, then the tab's rows.
  std::vector<Ref<ShopItem>> ListShopItem;
  TaskHandle packageSpawning;
  TaskHandle productSpawning;
  TaskHandle midnightRefresh;
};

}  // namespace sous
