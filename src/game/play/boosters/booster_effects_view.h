#pragma once

#include "game/play/board/board_controller.h"

namespace sous {

/// The three executors with their flame, blade and frost, and the registry that lists them.
void AddBoosters(Node& scene, const BoardController& board);

}  // namespace sous
