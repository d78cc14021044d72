#pragma once

#include "game/play/board/board_controller.h"

namespace sous {

/// The signs and arrows that show while the board waits for a row, a column or a block.
void AddPickPrompts(Node& scene, const BoardController& board);

}  // namespace sous
