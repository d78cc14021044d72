/*
 * Checks how the shop's products are loaded, sorted into lists and counted per day, and whether
 * the shipped offers make sense together. Loading and initializing are separate steps, so a test
 * can replace the product file before the first, and edit records or look at the unsorted state
 * between the two. Two tests use products or purchases of their own; the other two read the
 * shipped settings and guard them against mistakes in the data.
 */
#include "game/content/shop/iap_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "game/records/db_controller.h"
#include "support/app_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ProductCatalogueTest : public AppTest {
 protected:
  static std::vector<std::string> Ids(const ProductList& products) {
    std::vector<std::string> ids;
    for (const auto& product : products) ids.push_back(product->ProductID);
    return ids;
  }

  // Adds up the coins of one currency that a purchase grants, both from the product itself and
  // from the packs inside it.
  static int CoinsIn(const IProduct& product, CurrencyType currency) {
    // Generic, because products and packs are different types that answer the same two questions.
    const auto grants = [currency](const auto& source) {
      return source.GetRewardType() == RewardType::Currency && source.GetCurrencyType() == currency;
    };
    int coins = grants(product) ? product.Amount : 0;
    for (const auto& item : product.GetPackageSO()) coins += grants(*item) ? item->amount : 0;
    return coins;
  }

  static void Load() {
    Scene().AddChild("DBController").Add<DBController>();
    Scene().AddChild("IAPManager").Add<IAPManager>().LoadAssets();
  }

  void Initialize() {
    // Initializing is launched as a task, so a few frames must pass before its results can be
    // read.
    IAPManager::Instance()->Launch(IAPManager::Initialize());
    Frames(3);
  }
};

TEST_F(ProductCatalogueTest, ActiveProductsAreSortedByWhatTheyGrant) {
  // Replaces the shipped file and must therefore come before loading. Two products share the ID
  // "gold", and "off" is not active.
  device.content.files["settings/products.json"] = R"({"ListProducts": [
    {"class": "CurrencyProductSO", "ProductID": "gold", "active": true, "currencyType": "GoldCoin",
     "Amount": 1, "exchangeCurrencyType": "SilverExchange", "price": 9},
    {"class": "CurrencyProductSO", "ProductID": "off", "currencyType": "GoldCoin", "Amount": 1,
     "purchaseType": "WatchAd"},
    {"class": "CurrencyProductSO", "ProductID": "silver", "active": true, "Amount": 5,
     "exchangeCurrencyType": "GoldExchange", "price": 1},
    {"class": "BoosterPackageProductSO", "ProductID": "gold", "active": true,
     "packageProductType": "BoosterPack", "purchaseType": "WatchAd",
     "ListPackSO": [{"class": "BoosterPackSO", "amount": 1}]},
    {"class": "RecipeProductSO", "ProductID": "recipe", "active": true,
     "packageProductType": "Item", "purchaseType": "WatchAd"},
    {"class": "CharacterSkinProductSO", "ProductID": "skin", "active": true,
     "packageProductType": "Item", "purchaseType": "WatchAd"}]})";
  Load();
  // Until initializing has sorted the products there is no list at all, which differs from an
  // empty one.
  EXPECT_FALSE(IAPManager::GetListProductData(PackageProductType::Item));
  Initialize();

  const IAPSettingSO& setting = IAPManager::IAPSetting();
  // The list keeps the order of the file and both products called "gold"; just the inactive one is
  // dropped.
  EXPECT_THAT(Ids(IAPManager::ListProducts()),
              ElementsAre("gold", "silver", "gold", "recipe", "skin"));
  // Looking up the shared ID gives the first product that has it, the one that grants coins.
  EXPECT_THAT(setting.ListGoldProducts, ElementsAre(IAPManager::Products().at("gold")));
  // Compared by position, since the ID would not tell the booster pack from the coins.
  EXPECT_THAT(setting.ListBoosterProducts, ElementsAre(IAPManager::ListProducts()[2]));
  EXPECT_THAT(Ids(setting.ListRecipeProducts), ElementsAre("recipe"));
  EXPECT_THAT(Ids(setting.ListSkinProducts), ElementsAre("skin"));
  EXPECT_THAT(Ids(IAPManager::GetListProductData(PackageProductType::Item).value_or(ProductList())),
              ElementsAre("recipe", "skin"));
}

TEST_F(ProductCatalogueTest, StartingUpRollsOverOnlyTheCountsOfAnotherDay) {
  Load();
  ShopRecord().SetPurchaseDailyItem("earlier");
  // The clock moves between the two purchases, so they fall on different days when the shop starts
  // up.
  device.clock.SetUtc(device.clock.UtcNow() + std::chrono::days(1));
  ShopRecord().SetPurchaseDailyItem("today");
  Initialize();
  EXPECT_EQ(ShopRecord().GetDailyProductPurchasedAmount("today"), 1);
  EXPECT_EQ(ShopRecord().GetDailyProductPurchasedAmount("earlier"), 0);
}

TEST_F(ProductCatalogueTest, EveryShippedProductHasAPlaceInTheShopAndAnIdOfItsOwn) {
  Load();
  Initialize();
  const IAPSettingSO& setting = IAPManager::IAPSetting();
  ProductList shown;
  for (const ProductList& area :
       {IAPManager::GetListProductData(PackageProductType::Package).value_or(ProductList()),
        setting.ListGoldProducts, setting.ListBoosterProducts, setting.ListRecipeProducts}) {
    // Without this check, an area that lost all its products could go unnoticed.
    EXPECT_THAT(area, Not(IsEmpty()));
    shown.insert(shown.end(), area.begin(), area.end());
  }
  // Equal contents in any order mean that no product is left out of the four areas and none
  // appears in two of them.
  EXPECT_THAT(Ids(shown), testing::UnorderedElementsAreArray(Ids(setting.ListProducts)));
  // Products are keyed by ID, so two sharing one would make the map smaller than the list.
  EXPECT_EQ(IAPManager::Products().size(), shown.size());

  EXPECT_TRUE(std::ranges::any_of(shown, [](const auto& product) {
    return std::ranges::count(product->GetPackageSO(), FeatureType::RemoveAd,
                              &PackageSO::featureType) > 0;
  })) << "Nothing removes the advertisements";
}

TEST_F(ProductCatalogueTest, NoChainOfShippedExchangesMakesCoins) {
  Load();
  // The best rate each way, counting coins paid back as a discount.
  float goldPerSilver = 0;
  float silverPerGold = 0;
  for (const auto& product : IAPManager::IAPSetting().ListProducts) {
    if (product->purchaseType != PurchaseType::ExchangeCurrency) continue;
    const auto gold = static_cast<float>(CoinsIn(*product, CurrencyType::GoldCoin));
    const auto silver = static_cast<float>(CoinsIn(*product, CurrencyType::SilveCoin));
    const bool costsGold = product->GetExchangeCurrencyType() == ExchangeCurrencyType::GoldExchange;
    // The price counts in whole coins, less what comes back in the same currency. A price of 9
    // gold that returns 2 gold and 14 silver costs 7 gold, a rate of 2 silver per gold.
    const float cost = std::trunc(product->price) - (costsGold ? gold : silver);
    // A cost of 0 or less would mean coins for nothing, and would also spoil the division below.
    ASSERT_GT(cost, 0) << product->ProductID;
    // A reference, so the update below goes straight to the rate of the matching direction.
    float& best = costsGold ? silverPerGold : goldPerSilver;
    best = std::max(best, (costsGold ? silver : gold) / cost);
  }
  // The best rates bound any chain of exchanges. At 5 silver per gold and 0.1 gold per silver, a
  // round trip turns 1 gold into 0.5; a product of 1 or more would let a player trade without
  // loss.
  EXPECT_LT(goldPerSilver * silverPerGold, 1);
}

}  // namespace
}  // namespace sous
