#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/content/shop/package.h"

namespace sous {

/// Decides what is granted, and where the shop shows the product.
BOOST_DEFINE_ENUM_CLASS(PackageProductType, Currency, RemoveAd, Item, Package, BoosterPack,
                        Subscription, Free)
enum class PurchaseType { ExchangeCurrency = 1, WatchAd, Gift };
BOOST_DESCRIBE_ENUM(PurchaseType, ExchangeCurrency, WatchAd, Gift)
/// MultipleTimes counts for life; a daily limit is Unlimited with `DailyProduct`.
BOOST_DEFINE_ENUM_CLASS(PurchaseAmountType, Unlimited, OnlyOne, MultipleTimes)
BOOST_DEFINE_ENUM_CLASS(PackageEventType, Normal, TimeLimit, Multiple, Custom)
BOOST_DEFINE_ENUM_CLASS(PackageType, None, StarterPack, ProChefPack, LegendaryChefPack,
                        PremiumAdPack)
BOOST_DEFINE_ENUM_CLASS(ExchangeCurrencyType, None, SilverExchange, GoldExchange)
BOOST_DEFINE_ENUM_CLASS(DailyPurchaseType, None, DailyProduct, DailyPackage)

/// The lines that a package's row has room for.
inline constexpr int kMaxPackageItems = 4;

using PackageItems = std::span<const std::shared_ptr<const PackageSO>>;

/// Something that the shop sells.
struct IProduct {
  virtual ~IProduct() = default;
  virtual RewardType GetRewardType() const { return RewardType::None; }
  virtual CurrencyType GetCurrencyType() const { return {}; }
  virtual BoosterType GetBoosterType() const { return {}; }
  virtual CharacterType GetCharacterType() const { return {}; }
  virtual CharacterSkinType GetCharacterSkinType() const { return {}; }
  virtual RecipeSkinType GetRecipeSkinType() const { return {}; }
  virtual PackageType GetPackageType() const { return PackageType::None; }
  virtual PackageItems GetPackageSO() const { return {}; }
  virtual int GetTimeLimit() const { return 0; }
  virtual ExchangeCurrencyType GetExchangeCurrencyType() const {
    return ExchangeCurrencyType::None;
  }
  virtual DailyPurchaseType GetDailyPurchaseType() const { return DailyPurchaseType::None; }
  virtual Sprite GetIcon() const { return icon; }
  virtual RewardItemData GetRewardItemData() const { return {GetIcon(), Amount}; }
  void Validate(const JsonReader& reader) const;

  SerializableGuid Id;
  std::string ProductName;
  std::string ProductDescription;
  int Amount = 0;
  Sprite sprite;
  Sprite icon;
  /// Purchases are stored under it: never change one that has shipped.
  std::string ProductID;
  int index = 0;
  bool active = false;
  /// Purchases in a day for a daily product, and in all for a MultipleTimes one.
  int expositionLimit = 0;
  PackageProductType packageProductType{};
  PurchaseType purchaseType = PurchaseType::ExchangeCurrency;
  PurchaseAmountType purchaseAmountType{};
  /// TimeLimit makes a currency product show its name in the place of its amount.
  PackageEventType packageEventType{};
  std::vector<std::string> data;
  std::string promoTitle;
  std::string promoDesc;
  /// In the exchange currency. The shop sets that of a random booster pack.
  float price = 0;

 protected:
  IProduct() = default;
};
BOOST_DESCRIBE_STRUCT(IProduct, (),
                      (Id, ProductName, ProductDescription, Amount, sprite, icon, ProductID, index,
                       active, expositionLimit, packageProductType, purchaseType,
                       purchaseAmountType, packageEventType, data, promoTitle, promoDesc, price))

void ReadJson(const JsonReader& reader, std::shared_ptr<IProduct>& product);

using ProductList = std::vector<std::shared_ptr<IProduct>>;

}  // namespace sous
