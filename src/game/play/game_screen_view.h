#pragma once

#include "engine/scene/node.h"
#include "game/play/game_start_effect.h"
#include "game/play/score_handler.h"

namespace sous {

/// Paints the diner. The result is the column between its wall and its counter, where people stand.
Node& AddDiner(Node& scene);

Node& AddGameCoinCounters(Node& hud);
ScoreHandler& AddScorePlate(Node& hud);
GameStartEffect& AddStartSign(Node& scene);

}  // namespace sous
