#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ui/button.h"
#include "game/home/shop/reward_effect.h"

namespace sous {

enum class ShopButtonType { GoldExchange = 1, SilverExchange, WatchAd, Free };
BOOST_DESCRIBE_ENUM(ShopButtonType, GoldExchange, SilverExchange, WatchAd, Free)

/// The row of one product. It comes from the pool, and `Initialize` fills all of it anew.
class ShopItem : public Component {
 public:
  /// How long a purchase's rewards show over the row, which is refreshed only then.
  static constexpr float kPurchaseShowTime = 1;

  struct ShopButton {
    ShopButtonType shopButtonType{};
    Ref<Button> button;
    Ref<Text> PriceText;
  };

  /// A line that shows one item of a package.
  struct PackageItem {
    Ref<Node> Package;
    Ref<Image> Icon;
    Ref<Text> ValueText;
    int Amount = 0;
  };

  virtual void Initialize(std::shared_ptr<IProduct> product);
  virtual void PurchaseItem();

  const std::shared_ptr<IProduct>& ItemProduct() const { return itemProduct; }
  /// The lines that are filled.
  const std::vector<PackageItem>& ListPackageItems() const { return listPackageItems; }

  /// Also marks the row as sold out.
  void DisablePurchaseButton();
  /// Refills the row from its product and the shop record.
  void UpdateExchangePrice() { SetShopUI(); }
  /// Brings the price of a random booster pack up to date.
  void CheckRandomBoosterItem();

  /// Lets the rewards rise, in the place of any that still do. `granted` has the pictures for the
  /// lines of a package.
  void ShowPurchase(std::span<const Sprite> granted);
  bool IsShowingPurchase() const { return static_cast<bool>(effectSpawner); }
  void DespawnEffect();

  std::vector<PackageItem> packageItems;
  Ref<Image> ShopIcon;
  Ref<Text> ValueText;
  Ref<Text> ProgressText;
  Ref<Node> LimitProgress;
  /// What shows for a single reward, and what shows for a package.
  Ref<Node> RewardAmount;
  Ref<Node> RewardItems;
  Ref<Node> NoticeIcon;
  Ref<Node> SoldOutMark;
  Ref<Node> EffectSpawnerParent;
  TemplateOf<RewardEffectSpawner> rewardEffectSpawnerPrefab;
  Ref<Text> ProductName;
  std::vector<ShopButton> ListShopButton;
  std::vector<Ref<Node>> layouts;

 private:
  void OnDisable() override { DespawnEffect(); }
  void SetShopUI();
  void SetPriceButtons();
  void SetDailyLabel();
  void SetPackageLines();
  Task<> OnCompletePurchasedItem();

  std::shared_ptr<IProduct> itemProduct;
  ShopButtonType shopButtonType = ShopButtonType::Free;
  std::vector<PackageItem> listPackageItems;
  Ref<RewardEffectSpawner> effectSpawner;
};

class ShopPackageItem : public ShopItem {};

/// Makes a random booster pack dearer after the first one of the day.
class ShopRandomBoosterItem : public Component {
 public:
  static bool IsRandomPack(const IProduct& product);
  /// The price has gone up, and no row shows that yet.
  static bool IsPriceOutOfDate(const IProduct& product);

  void Initialize(ShopItem& row);

 private:
  Ref<ShopItem> shopItem;
};

}  // namespace sous
