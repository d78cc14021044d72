#pragma once

#include "game/home/shop/shop_item.h"

namespace sous {

/// A tab's products stand three abreast, and a package is as wide as the three.
inline constexpr int kShopColumns = 3;
inline constexpr float kShopGap = 10;
inline constexpr Vec2 kShopTileSize{284, 468};
inline constexpr float kShopWidth = kShopColumns * (kShopTileSize.x + kShopGap) - kShopGap;

TemplateOf<ShopItem> ShopItemTemplate();
TemplateOf<ShopPackageItem> ShopPackageItemTemplate();

}  // namespace sous
