#include "game/content/shop/product.h"

#include <fmt/core.h>

#include "engine/core/json_tagged.h"
#include "game/content/shop/product_kinds.h"

namespace sous {
namespace {

/// A float holds every whole number up to here.
constexpr float kHighestPrice = 10'000'000;

}  // namespace

void IProduct::Validate(const JsonReader& reader) const {
  reader.Require(!ProductID.empty(), "ProductID", "must not be empty");

  if (purchaseType == PurchaseType::ExchangeCurrency) {
    reader.Require(GetExchangeCurrencyType() != ExchangeCurrencyType::None, "purchaseType",
                   "ExchangeCurrency needs an exchangeCurrencyType");
    reader.Require(price >= 1 && price <= kHighestPrice, "price",
                   fmt::format("must be from 1 to {}", kHighestPrice));
  }

  const bool counted = purchaseAmountType == PurchaseAmountType::MultipleTimes ||
                       GetDailyPurchaseType() == DailyPurchaseType::DailyProduct;
  reader.Require(!counted || expositionLimit > 0, "expositionLimit", "must be above 0");
  reader.Require(purchaseType != PurchaseType::Gift || counted ||
                     purchaseAmountType == PurchaseAmountType::OnlyOne,
                 "purchaseAmountType", "a gift needs a limit");

  if (packageProductType == PackageProductType::Currency) {
    reader.Require(Amount > 0, "Amount", "must be above 0");
  } else if (packageProductType == PackageProductType::Package ||
             packageProductType == PackageProductType::BoosterPack) {
    reader.Require(!GetPackageSO().empty() && GetPackageSO().size() <= kMaxPackageItems,
                   "ListPackSO", fmt::format("must hold 1 to {} items", kMaxPackageItems));
  }
}

void ReadJson(const JsonReader& reader, std::shared_ptr<IProduct>& product) {
  ReadTagged<CurrencyProductSO, BoosterProductSO, CharacterSkinProductSO, RecipeProductSO,
             PackageProductSO, BoosterPackageProductSO>(reader, product);
}

}  // namespace sous
