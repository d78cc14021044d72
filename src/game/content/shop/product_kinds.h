/*
 * Gives each kind of shop product its own fields and answers the matching `IProduct` getters from
 * them, so that one `ProductList` can hold the kinds side by side and the shop can ask them
 * through the base. A getter that a kind does not override keeps the base's answer, such as None
 * or an empty span. The macro after each struct names its new fields to Boost.Describe, which sees
 * no others: a new field needs an entry there too.
 */
#pragma once

#include "game/content/shop/product.h"

// Only the kinds that have an `exchangeCurrencyType` can cost coins.

namespace sous {

// The granted type is a field here, not fixed as for boosters, so a product can set something
// other than Currency. `exchangeCurrencyType` starts as None, the enum's zero.
struct CurrencyProductSO : IProduct {
  RewardType GetRewardType() const override { return rewardType; }
  CurrencyType GetCurrencyType() const override { return currencyType; }
  ExchangeCurrencyType GetExchangeCurrencyType() const override { return exchangeCurrencyType; }
  DailyPurchaseType GetDailyPurchaseType() const override { return dailyPurchaseType; }

  RewardType rewardType = RewardType::Currency;
  CurrencyType currencyType{};
  ExchangeCurrencyType exchangeCurrencyType{};
  DailyPurchaseType dailyPurchaseType{};
};
BOOST_DESCRIBE_STRUCT(CurrencyProductSO, (IProduct),
                      (rewardType, currencyType, exchangeCurrencyType, dailyPurchaseType))

struct BoosterProductSO : IProduct {
  RewardType GetRewardType() const override { return RewardType::Booster; }
  BoosterType GetBoosterType() const override { return boosterType; }
  DailyPurchaseType GetDailyPurchaseType() const override { return dailyPurchaseType; }
  // `GetRewardItemData` in the base calls this, so the icon picked here also goes into the reward.
  Sprite GetIcon() const override { return BoosterIconOr(boosterType, icon); }

  BoosterType boosterType{};
  DailyPurchaseType dailyPurchaseType{};
};
BOOST_DESCRIBE_STRUCT(BoosterProductSO, (IProduct), (boosterType, dailyPurchaseType))

struct CharacterSkinProductSO : IProduct {
  RewardType GetRewardType() const override { return rewardType; }
  CharacterType GetCharacterType() const override { return characterType; }
  CharacterSkinType GetCharacterSkinType() const override { return characterSkinType; }
  // Is given the character but not the skin, so two skins of one character can differ only through
  // `icon`.
  Sprite GetIcon() const override { return ChefIconOr(characterType, icon); }

  RewardType rewardType = RewardType::CharacterSkin;
  CharacterType characterType{};
  CharacterSkinType characterSkinType{};
};
BOOST_DESCRIBE_STRUCT(CharacterSkinProductSO, (IProduct),
                      (rewardType, characterType, characterSkinType))

struct RecipeProductSO : IProduct {
  RewardType GetRewardType() const override { return rewardType; }
  RecipeSkinType GetRecipeSkinType() const override { return recipeSkinType; }

  RewardType rewardType = RewardType::Recipe;
  RecipeSkinType recipeSkinType{};
};
BOOST_DESCRIBE_STRUCT(RecipeProductSO, (IProduct), (rewardType, recipeSkinType))

struct PackageProductSO : IProduct {
  PackageType GetPackageType() const override { return packageType; }
  // A view into `ListPackSO`, not a copy: it must not outlive the product or a change to the list.
  PackageItems GetPackageSO() const override { return ListPackSO; }

  PackageType packageType{};
  PackageList ListPackSO;
};
BOOST_DESCRIBE_STRUCT(PackageProductSO, (IProduct), (packageType, ListPackSO))

struct BoosterPackageProductSO : IProduct {
  PackageItems GetPackageSO() const override { return ListPackSO; }
  ExchangeCurrencyType GetExchangeCurrencyType() const override { return exchangeCurrencyType; }
  DailyPurchaseType GetDailyPurchaseType() const override { return dailyPurchaseType; }

  DailyPurchaseType dailyPurchaseType{};
  ExchangeCurrencyType exchangeCurrencyType{};
  PackageList ListPackSO;
};
BOOST_DESCRIBE_STRUCT(BoosterPackageProductSO, (IProduct),
                      (dailyPurchaseType, exchangeCurrencyType, ListPackSO))

}  // namespace sous
