/*
 * Decides whether a product can still be sold, hands over its contents and counts the purchase.
 * IsSoldOut builds on IsSoldOutForGood, which looks at what the player owns before it looks at
 * purchase counts. GrantProduct and BookPurchase are separate steps: neither calls the other or
 * checks the limits, so a sale needs both. Packages are granted item by item, through the same
 * GrantReward that serves single products.
 */
#include "game/home/shop/product_sale.h"

#include <algorithm>

#include "game/common/event_dispatcher.h"
#include "game/progress/db_mapping_main.h"
#include "game/records/db_controller.h"
#include "game/records/quest_reward.h"

namespace sous {
namespace {

// A `Source` is a product or an item of a package: both describe their reward in the same words.

template <class Source>
bool OwnsReward(const Source& source) {
  UserDB& user = UserRecord();
  switch (source.GetRewardType()) {
    case RewardType::Character: return user.CheckUnlockDefault(source.GetCharacterType());
    case RewardType::CharacterSkin:
      return user.GetCharacterSkin(source.GetCharacterType(), source.GetCharacterSkinType())
          .skin.unlocked;
    case RewardType::Recipe: return user.GetRecipeSkin(source.GetRecipeSkinType()).unlocked;
    // Currencies and boosters can be had again and again, so they never count as owned.
    default: return false;
  }
}

bool OwnsItem(const std::shared_ptr<const PackageSO>& item) {
  // An item that removes advertisements is judged by that alone, whatever reward it carries.
  return item->featureType == FeatureType::RemoveAd ? ShopRecord().IsRemovedAd()
                                                    : OwnsReward(*item);
}

bool OwnsContents(const IProduct& product) {
  if (product.packageProductType == PackageProductType::RemoveAd) return ShopRecord().IsRemovedAd();
  const PackageItems items = product.GetPackageSO();
  // all_of is true for an empty list, so a product without items is judged by its own reward
  // instead. Otherwise a single item not yet owned keeps the package from counting as owned.
  return items.empty() ? OwnsReward(product) : std::ranges::all_of(items, OwnsItem);
}

/// Returns the picture of what was granted.
template <class Source>
Sprite GrantReward(const Source& source, int amount) {
  switch (source.GetRewardType()) {
    case RewardType::None: break;
    case RewardType::Currency: DBMappingMain::AddCurrency(source.GetCurrencyType(), amount); break;
    case RewardType::Booster: {
      const BoosterType listed = source.GetBoosterType();
      // Drawn once and kept, so that the booster added and the picture returned are the same one.
      const BoosterType booster = listed == BoosterType::RandomBooster ? DrawBoosterType() : listed;
      DBMappingMain::AddBooster(booster, amount);
      return BoosterIconOr(booster, source.GetIcon());
    }
    case RewardType::Character: DBMappingMain::UnlockCharacter(source.GetCharacterType()); break;
    case RewardType::CharacterSkin:
      DBMappingMain::UnlockCharacter(source.GetCharacterType(), source.GetCharacterSkinType());
      break;
    case RewardType::Recipe: DBMappingMain::UnlockRecipeSkin(source.GetRecipeSkinType()); break;
  }
  // Also reached for RewardType::None, so a package still gets one picture per item.
  return source.GetIcon();
}

void RemoveAdvertisements() {
  DBMappingMain::RemoveAd();
  EventDispatcher::Push(EventId::StopAdServices);
}

std::vector<Sprite> GrantPackage(PackageItems items) {
  std::vector<Sprite> granted;
  for (const auto& item : items) {
    granted.push_back(GrantReward(*item, item->amount));
    // Checked apart from the reward, as an item may both carry a reward and remove advertisements.
    if (item->featureType == FeatureType::RemoveAd) RemoveAdvertisements();
  }
  return granted;
}

}  // namespace

bool IsSoldOutForGood(const IProduct& product) {
  // Owned contents end the sale even of an unlimited product.
  if (OwnsContents(product)) return true;
  switch (product.purchaseAmountType) {
    case PurchaseAmountType::Unlimited: break;
    case PurchaseAmountType::OnlyOne: return ShopRecord().IsProductPurchased(product.ProductID);
    case PurchaseAmountType::MultipleTimes:
      // The limit applies here to the product's whole life, and in IsSoldOut to one day.
      return ShopRecord().IsProductPurchased(product.ProductID, product.expositionLimit);
  }
  return false;
}

bool IsSoldOut(const IProduct& product) {
  // With an expositionLimit of 3, a daily product is sold out once today's count reaches 3.
  return IsSoldOutForGood(product) ||
         (product.GetDailyPurchaseType() == DailyPurchaseType::DailyProduct &&
          ShopRecord().GetDailyProductPurchasedAmount(product.ProductID) >=
              product.expositionLimit);
}

std::vector<Sprite> GrantProduct(const IProduct& product) {
  using enum PackageProductType;
  switch (product.packageProductType) {
    case Currency: DBMappingMain::AddCurrency(product.GetCurrencyType(), product.Amount); break;
    case RemoveAd: RemoveAdvertisements(); break;
    case Item:
      if (product.GetRewardType() != RewardType::Currency) GrantReward(product, product.Amount);
      break;
    case Package:
    case BoosterPack: return GrantPackage(product.GetPackageSO());
    case Subscription: break;
    case Free: GrantReward(product, product.Amount); break;
  }
  // Pictures come back for packages and booster packs alone.
  return {};
}

void BookPurchase(const IProduct& product) {
  ShopDB& shop = ShopRecord();
  if (product.purchaseAmountType == PurchaseAmountType::OnlyOne) {
    shop.SetPurchaseOnlyOneProduct(product.ProductID);
  } else if (product.purchaseAmountType == PurchaseAmountType::MultipleTimes) {
    shop.SetPurchaseMultipleProduct(product.ProductID);
  }
  // Kept apart from the lifetime count, so one purchase may be entered in both.
  if (product.GetDailyPurchaseType() != DailyPurchaseType::None) {
    shop.SetPurchaseDailyItem(product.ProductID);
    shop.Save();
  }
}

}  // namespace sous
