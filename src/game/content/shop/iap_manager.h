#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "game/content/shop/iap_setting.h"

namespace sous {

/// The shop's catalogue. Its lists are empty until `Initialize` has run.
class IAPManager : public VelmDB::Singleton<IAPManager> {
 public:
  using ProductsById = std::map<std::string, std::shared_ptr<IProduct>>;

  IAPManager() { dontDestroyOnLoad = true; }

  /// Builds the catalogue, then rolls the daily purchase counts over.
  static Task<> Initialize();
  /// Does nothing after its first call.
  Task<> InitializeProducts();

  static const IAPSettingSO& IAPSetting() { return Instance()->iapSetting; }
  /// The active products, in display order.
  static const ProductList& ListProducts();
  /// The first active product of each `ProductID`.
  static const ProductsById& Products();
  /// None while the catalogue is empty.
  static std::optional<ProductList> GetListProductData(PackageProductType type);

  /// Fills `iapSetting` from `settings/`; a flaw is a `FatalError`.
  void LoadAssets();

  IAPSettingSO iapSetting;
};

}  // namespace sous
