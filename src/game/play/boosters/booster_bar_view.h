#pragma once

#include "engine/scene/node.h"
#include "game/play/boosters/booster_ui_handler.h"

namespace sous {

/// The three buttons between the board and the banner.
BoosterUIHandler& AddBoosterBar(Node& hud);

}  // namespace sous
