#pragma once

#include "engine/scene/node.h"

namespace sous {

/// The dining room that fills the window, with the logo on its wall.
void AddRestaurant(Node& scene);
/// The chef, the coin counters and the buttons, with the `HomeController` that knows them.
void AddHomeControls(Node& scene);

}  // namespace sous
