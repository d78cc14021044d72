#include "game/content/shop/iap_manager.h"

#include <utility>

#include "engine/core/json_asset.h"
#include "game/content/settings_table.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

struct Catalogue {
  IAPManager::ProductsById products;
  ProductList listProducts;
  bool initialized = false;
};

}  // namespace

Task<> IAPManager::Initialize() {
  co_await Instance()->InitializeProducts();
  co_await EndOfFrame();
  ShopRecord().ResetDailyData();
}

Task<> IAPManager::InitializeProducts() {
  auto& catalogue = AppState<Catalogue>();
  if (std::exchange(catalogue.initialized, true)) co_return;
  iapSetting.Initialize();
  co_await EndOfFrame();
  catalogue.listProducts = iapSetting.GetProducts();
  for (const auto& product : catalogue.listProducts) {
    catalogue.products.try_emplace(product->ProductID, product);
  }
}

const ProductList& IAPManager::ListProducts() { return AppState<Catalogue>().listProducts; }

const IAPManager::ProductsById& IAPManager::Products() { return AppState<Catalogue>().products; }

std::optional<ProductList> IAPManager::GetListProductData(PackageProductType type) {
  if (Products().empty()) return std::nullopt;
  return SelectSettings(ListProducts(), [type](const IProduct& product) {
    return product.packageProductType == type;
  });
}

void IAPManager::LoadAssets() {
  iapSetting = LoadJsonAsset<IAPSettingSO>("settings/products.json");
}

}  // namespace sous
