#pragma once

#include <vector>

#include "game/content/shop/product.h"

// What selling a product does to the stored records.

namespace sous {

/// Bought as often as it ever can be, or nothing but unlocks that the player has already.
bool IsSoldOutForGood(const IProduct& product);
/// For good, or for today.
bool IsSoldOut(const IProduct& product);

/// Hands over all that the product holds, with a real booster drawn for each random one. The result
/// has a picture for each item of a package: that of what it turned out to be.
std::vector<Sprite> GrantProduct(const IProduct& product);
/// Counts a purchase against the product's limits, and saves.
void BookPurchase(const IProduct& product);

}  // namespace sous
