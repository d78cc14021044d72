#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/records/gameplay_db.h"
#include "pilot/driver.h"

// Playing and inspecting the board of the running game scene.

namespace sous {

struct BoardMove {
  /// Any cell of the block, and the column that this cell is dragged to.
  Vec2i from{};
  int toColumn = 0;
};

Vec2 ScreenPointOfCell(Vec2i cell);
void PlayMove(Driver& driver, BoardMove move);

/// There is one as long as the board holds a block.
std::vector<BoardMove> LegalMoves();
/// The move that clears most and leaves the lowest pile, looking no further than its own falls.
BoardMove BestMove();

/// Sets a board at rest up as no player could, and saves it. Throws when a block does not fit.
void ReplaceBlocks(const std::deque<IngredientBoardDB>& blocks);

/// What is wrong with a board at rest, if anything: an overlap, a floating block, a full row, or a
/// disagreement between the grid, the block list, the pictures' places and the stored record.
std::optional<std::string> FindBoardFault(Driver& driver);

}  // namespace sous
