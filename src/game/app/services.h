#pragma once

#include "engine/scene/node.h"
#include "game/app/game.h"

namespace sous {

/// Adds to the first scene everything that then lives for the whole run.
void BuildServices(Node& scene, const GameOptions& options);

}  // namespace sous
