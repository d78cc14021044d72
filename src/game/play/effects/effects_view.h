#pragma once

#include "engine/scene/node.h"

namespace sous {

/// The row burst, the combo banner and the finished dish, which the effect settings name.
void RegisterEffectTemplates();

/// Adds the three effect players, in a layer over the board and the HUD.
void BuildEffects(Node& scene);

}  // namespace sous
