#pragma once

#include "game/play/board/board_controller.h"
#include "game/play/board/drag_drop_controller.h"

namespace sous {

struct BoardParts {
  BoardController& board;
  DragDropController& dragging;
};

/// The frame and the squares, with the controllers that will put blocks on them.
BoardParts AddBoard(Node& scene);

}  // namespace sous
