/*
 * Readies a cell for its square, dropping any block or highlight left from an earlier use.
 */
#include "game/play/board/cell.h"

#include <fmt/core.h>

namespace sous {

void Cell::Initialize(Vec2i cell, Vec2 size) {
  SetGridData(cell, size);
  SetHighlight(false);
  ingredient = nullptr;
}

void Cell::SetGridData(Vec2i cell, Vec2 size) {
  gridPos = cell;
  eachGridSize = size;
  GetNode().SetName(fmt::format("GridCell_{0}_{1}", cell.x, cell.y));
}

}  // namespace sous
