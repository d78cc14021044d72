#pragma once

#include "engine/scene/node.h"
#include "platform/ads/house_poster.h"

namespace sous {

struct HouseAd {
  /// The specials take turns by it.
  int number = 0;
  bool isTest = false;
};

/// Covers the window, over everything else.
HousePoster& AddHousePoster(HouseAd ad);
/// Along the bottom of the window; it slides in when it is first made active.
Node& AddHouseBanner(HouseAd ad, int sortOrder);

}  // namespace sous
