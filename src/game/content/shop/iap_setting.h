#pragma once

#include <boost/describe/class.hpp>

#include "game/content/shop/product.h"

namespace sous {

struct IAPSettingSO {
  /// The active products, in order.
  ProductList GetProducts() const;
  /// Sorts the active products into the four category lists.
  void Initialize();

  /// In display order.
  ProductList ListProducts;
  /// Those that grant gold, whatever they cost.
  ProductList ListGoldProducts;
  ProductList ListBoosterProducts;
  ProductList ListRecipeProducts;
  ProductList ListSkinProducts;
};
BOOST_DESCRIBE_STRUCT(IAPSettingSO, (), (ListProducts))

}  // namespace sous
