#include "game/content/shop/iap_setting.h"

#include "game/content/settings_table.h"

namespace sous {
namespace {

bool IsGold(const IProduct& product) {
  return product.packageProductType == PackageProductType::Currency &&
         product.GetCurrencyType() == CurrencyType::GoldCoin;
}

bool IsBoosterPack(const IProduct& product) {
  return product.packageProductType == PackageProductType::BoosterPack;
}

template <RewardType Reward>
bool IsItem(const IProduct& product) {
  return product.packageProductType == PackageProductType::Item &&
         product.GetRewardType() == Reward;
}

}  // namespace

ProductList IAPSettingSO::GetProducts() const {
  return SelectSettings(ListProducts, [](const IProduct& product) { return product.active; });
}

void IAPSettingSO::Initialize() {
  const ProductList active = GetProducts();
  if (active.empty()) return;
  ListGoldProducts = SelectSettings(active, IsGold);
  ListBoosterProducts = SelectSettings(active, IsBoosterPack);
  ListRecipeProducts = SelectSettings(active, IsItem<RewardType::Recipe>);
  ListSkinProducts = SelectSettings(active, IsItem<RewardType::CharacterSkin>);
}

}  // namespace sous
