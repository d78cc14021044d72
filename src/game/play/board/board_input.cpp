/*
 * Turns pointer positions into highlights, moves and picks. A dragged block is kept within
 * `GetDragRange` and follows the pointer through `SnapVirtualPosition`, until `SnapToNewPosition`
 * commits the drop and launches a pass. For a booster that waits for a row or column, the
 * highlight and the pick both ask `CellToPick`, so the line that is lit is the line that is taken.
 */
#include <algorithm>

#include "game/audio/audio_controller.h"
#include "game/common/event_dispatcher.h"
#include "game/play/board/board_controller.h"

namespace sous {

Span BoardController::GetDragRange(const Ingredient& block) const {
  const int row = block.GridPos().y;
  int left = block.GridPos().x;
  // Both searches start just outside the block, so its own cells do not stop it. On 8 columns, a
  // block of size 2 at x 3 with only column 0 taken can have its anchor from 1 to 6.
  int right = left;
  while (IsFree({left - 1, row}, 1)) --left;
  while (IsFree({right + block.Size(), row}, 1)) ++right;
  return {CenterOf({left, row}).x, CenterOf({right, row}).x};
}

Rect BoardController::GetRangeBoard() const { return {CenterOf({0, 0}), CenterOf(boardSize - 1)}; }

void BoardController::SnapVirtualPosition(Ingredient& block, Vec2 position) const {
  const Vec2i cell = CellAt(block.Position());
  std::vector<int> columns;
  for (int x = cell.x; x < cell.x + block.Size(); ++x) {
    if (GridCell().IsValid(x, cell.y)) columns.push_back(x);
  }
  DrawHighlight(columns);
  block.SetPositionIngredient(position);
}

void BoardController::SnapVirtualHandleInteractPosition(Vec2 position) const {
  const std::optional<Vec2i> cell = CellToPick(position);
  if (!cell) {
    ClearAllVirtualPosition();
  } else if (BoardState() == BoardState::HandleInteractCol) {
    DrawHighlightCol(cell->x);
  } else {
    DrawHighlightRow(cell->y);
  }
}

void BoardController::SnapToNewPosition(Ingredient& block, Vec2 position) {
  const Vec2i cell = CellAt(position);
  block.SetPositionIngredient(CenterOf(cell));
  // A drop on the old cell only recentres the block: it costs no move of a freeze and starts no
  // pass.
  if (cell == block.GridPos()) return;

  MoveInGrid(block, cell);
  AudioController::PlaySFX(SFXAudioType::DragDroped);
  tempRowAdd = 1;
  // A freeze of 2 goes to 1 and then 0 on the first two moves, which it holds back; the third
  // takes it to -1 and ends it.
  if (turnFreeze && --*turnFreeze < 0) turnFreeze.reset();
  if (!turnFreeze) EventDispatcher::Push(EventId::UpdateBoosterUI);
  Launch(BoardChecking(true, true, NewPassToken()));
}

void BoardController::DrawHighlight(const std::vector<int>& columns) const {
  // Nothing to light leaves the earlier highlight as it is, rather than clearing it.
  if (columns.empty()) return;
  HighlightCells([&columns](Vec2i cell) { return std::ranges::count(columns, cell.x) > 0; });
}

void BoardController::DrawHighlightRow(int row) const {
  HighlightCells([row](Vec2i cell) { return cell.y == row; });
}

void BoardController::SetCellSelected(Vec2 position) {
  // Asked before the state changes, because `CellToPick` reads from it whether a row or a column
  // is wanted. If nothing can be picked, the state stays and the booster goes on waiting.
  const std::optional<Vec2i> cell = CellToPick(position);
  if (!cell) return;
  SetBoardState(BoardState::Handling);
  gridSelected = *cell;
}

void BoardController::SetIngredientlSelected(Ingredient& block) {
  SetBoardState(BoardState::Handling);
  ingredientSelected = block;
}

void BoardController::HighlightCells(const std::function<bool(Vec2i)>& isLit) const {
  for (int x = 0; x < boardSize.x; ++x) {
    for (int y = 0; y < boardSize.y; ++y) {
      if (const Ref<Cell> cell = GridCell().GetValue(x, y)) cell->SetHighlight(isLit({x, y}));
    }
  }
}

bool BoardController::HoldsBlock(int line, bool isRow) const {
  for (int i = 0; i < (isRow ? boardSize.x : boardSize.y); ++i) {
    if (BlockAt(isRow ? Vec2i(i, line) : Vec2i(line, i))) return true;
  }
  return false;
}

std::optional<Vec2i> BoardController::CellToPick(Vec2 position) const {
  const bool isRow = BoardState() == BoardState::HandleInteractRow;
  if (!isRow && BoardState() != BoardState::HandleInteractCol) return std::nullopt;
  const Vec2i under = CellAt(position);
  const Rect range = GetRangeBoard();
  // The range runs through the centres of the outer cells, so a press beside the board lands in an
  // edge cell.
  Vec2i cell = CellAt(glm::clamp(position, range.min, range.max));
  // A reference into `cell`, so setting the line below changes the cell that is returned; its
  // other coordinate stays that of the press.
  int& line = isRow ? cell.y : cell.x;
  const int lines = isRow ? boardSize.y : boardSize.x;
  const int pressed = line;
  // On the board the press means the line under it; beside it, the nearest that can be acted on.
  const int farthest = cell == under ? 0 : lines - 1;
  for (int distance = 0; distance <= farthest; ++distance) {
    // The lower line is tried first, so of two equally near the one below or to the left wins.
    // With 10 rows and blocks in rows 0 to 3, a press above the board starts at 9 and finds row 3
    // at distance 6.
    for (const int candidate : {pressed - distance, pressed + distance}) {
      if (candidate < 0 || candidate >= lines || !HoldsBlock(candidate, isRow)) continue;
      line = candidate;
      return cell;
    }
  }
  return std::nullopt;
}

}  // namespace sous
