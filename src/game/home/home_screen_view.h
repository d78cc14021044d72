#pragma once

#include "engine/scene/node.h"

namespace sous {

/// From the top left of the column.
inline constexpr Vec2 kHomeCoinsOffset{16, -30};

/// The dining room that fills the window, with the logo on its wall.
void AddRestaurant(Node& scene);
/// The chef, the coin counters and the buttons, with the `HomeController` that knows them.
void AddHomeControls(Node& scene);

}  // namespace sous
