/*
 * Plays the running board through the driver's drags and checks it at rest against its record.
 * Moves are tried out on a Sketch, a copy of the board in bits with row 0 at the bottom, so
 * choosing a move leaves the board alone. LegalMoves lists the moves, Clutter settles a sketch of
 * each, and BestMove takes the least. FindBoardFault uses the same settling to see whether
 * anything would still fall or clear. All of it needs a BoardController instance.
 */
#include "pilot/board_player.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include <fmt/core.h>

#include "engine/core/json_reader.h"
#include "engine/draw/camera.h"
#include "game/common/pools/pool_manager.h"
#include "game/content/level/calculate_mapping.h"
#include "game/play/board/board_controller.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr float kPlaceTolerance = 1e-3f;

/// A board as bits, for trying moves out: each row lists the cells of each of its blocks.
using Cells = unsigned long long;
using Sketch = std::vector<std::vector<Cells>>;

const BoardController& Board() { return *BoardController::Instance(); }

// Bit x stands for column x: a block of size 3 at column 2 gives 0b111 << 2, which is 0b11100. The
// size must stay below the 64 bits of Cells, as a shift by the full width is undefined.
Cells CellsOf(int x, int size) { return ((Cells{1} << size) - 1) << x; }

// The sum equals the union as long as no two blocks of the row share a cell; with an overlap the
// bits would carry into other columns.
Cells Covered(const std::vector<Cells>& row) { return std::reduce(row.begin(), row.end()); }

Sketch SketchAfter(std::optional<BoardMove> move) {
  Sketch rows(Board().BoardSize().y);
  for (const auto& block : Board().LstIngredients()) {
    const Vec2i anchor = block->GridPos();
    // Here from must be the block's anchor, as LegalMoves fills it in.
    const int x = move && move->from == anchor ? move->toColumn : anchor.x;
    rows[anchor.y].push_back(CellsOf(x, block->Size()));
  }
  return rows;
}

/// Whether anything fell or cleared.
bool SettleOnce(Sketch& rows) {
  bool changed = false;
  for (std::size_t y = 1; y < rows.size(); ++y) {
    // The row is emptied first, and a block that cannot fall is pushed back into it. Going
    // upwards, the rows below have already settled, so a whole stack comes down in one pass.
    for (const Cells block : std::exchange(rows[y], {})) {
      std::size_t rest = y;
      while (rest > 0 && (Covered(rows[rest - 1]) & block) == 0) --rest;
      rows[rest].push_back(block);
      changed = changed || rest != y;
    }
  }
  // Rows clear after all falls. What lay above a cleared row stays in the air until the next call,
  // which is why Clutter repeats this until nothing changes.
  for (auto& row : rows) {
    if (Covered(row) != CellsOf(0, Board().BoardSize().x)) continue;
    row.clear();
    changed = true;
  }
  return changed;
}

/// The cells left, then the rows left, then how high those cells lie: less is better.
std::tuple<int, int, int> Clutter(BoardMove move) {
  Sketch rows = SketchAfter(move);
  while (SettleOnce(rows)) {
  }
  int cells = 0;
  int height = 0;
  int weight = 0;
  for (const auto& row : rows) {
    // In a settled sketch nothing lies above an empty row.
    if (row.empty()) break;
    cells += std::popcount(Covered(row));
    // Rows of 5 and 3 cells give 8 cells, height 2 and weight 5 * 0 + 3 * 1 = 3.
    weight += std::popcount(Covered(row)) * height++;
  }
  return {cells, height, weight};
}

std::optional<std::string> FindBlockFault(const Ingredient& block,
                                          const IngredientBoardDB& stored) {
  const Vec2i anchor = block.GridPos();
  for (int i = 0; i < block.Size(); ++i) {
    if (Board().BlockAt(anchor + Vec2i(i, 0)).Get() != &block) return "is not in its cells";
  }
  // A block's position is the centre of its anchor cell, not the middle of the whole block.
  if (glm::distance(block.Position(), Board().CenterOf(anchor)) > kPlaceTolerance) {
    return "is drawn away from its cells";
  }
  if (!block.IsActiveAndEnabled() || block.sprIngredient->Alpha() < 1) return "is not shown";
  const bool sameType = block.IsBooster() ? stored.boosterType == block.BoosterType()
                                          : stored.ingredientType == block.IngredientType();
  if (stored.gridPos != anchor || stored.size != block.Size() || !sameType) {
    return "is stored differently";
  }
  return std::nullopt;
}

}  // namespace

Vec2 ScreenPointOfCell(Vec2i cell) { return Camera::Main().WorldToScreen(Board().CenterOf(cell)); }

void PlayMove(Driver& driver, BoardMove move) {
  driver.Drag(ScreenPointOfCell(move.from), ScreenPointOfCell({move.toColumn, move.from.y}));
}

std::vector<BoardMove> LegalMoves() {
  std::vector<BoardMove> moves;
  for (const auto& block : Board().LstIngredients()) {
    const Vec2i anchor = block->GridPos();
    const Span reach = Board().GetDragRange(*block);
    for (int x = 0; x < Board().BoardSize().x; ++x) {
      // The reach is measured at the centre of the anchor cell. If it spans columns 1 to 4 and the
      // anchor is in 2, the moves go to 1, 3 and 4.
      const float center = Board().CenterOf({x, anchor.y}).x;
      if (x != anchor.x && center >= reach.min && center <= reach.max) moves.push_back({anchor, x});
    }
  }
  return moves;
}

BoardMove BestMove() {
  const std::vector<BoardMove> moves = LegalMoves();
  if (moves.empty()) throw std::logic_error("No block can move");
  // Tuples compare from the left, so height counts only between equal numbers of cells. Among
  // equals the first move listed wins.
  return std::ranges::min(moves, {}, Clutter);
}

void ReplaceBlocks(const std::deque<IngredientBoardDB>& blocks) {
  BoardController& board = *BoardController::Instance();
  // Goes over a copy, so that deleting blocks cannot disturb the loop.
  for (const Ref<Ingredient>& block : std::vector(board.LstIngredients())) {
    board.DeleteIngredientInGridCell(*block, true);
    PoolManager::DeSpawn(PoolType::Ingredient, block);
  }
  for (const IngredientSpawn& spawn : CalculateMapping::ConverntIngredient(blocks)) {
    // By now the old blocks are gone, and the throw skips the save below.
    if (!board.Place(spawn)) throw std::invalid_argument("A block does not fit");
  }
  board.SaveBoardGame();
}

std::optional<std::string> FindBoardFault(Driver& driver) {
  const auto& blocks = Board().LstIngredients();
  const auto stored = FromJson<GameplayDB>(
      driver.device.store.GetString(DBKey::GAMEPLAY_DB).value_or(""), JsonRules::Stored);
  if (stored.currentScore != RunRecord().CurrentScore()) return "another score is stored";
  // Must come before the loop below, which pairs blocks and stored entries by index.
  if (stored.boardDatas.size() != blocks.size()) return "another number of blocks is stored";

  // Filled grid cells, less the size of each listed block. With blocks of 2, 1 and 3 and 6 filled
  // cells it ends at 0; more than 0 means that the grid holds a block the list lacks.
  int uncounted = 0;
  for (int x = 0; x < Board().BoardSize().x; ++x) {
    for (int y = 0; y < Board().BoardSize().y; ++y) uncounted += Board().BlockAt({x, y}) ? 1 : 0;
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (const auto fault = FindBlockFault(*blocks[i], stored.boardDatas[i])) {
      return fmt::format("{} {}", blocks[i]->GetNode().Name(), *fault);
    }
    uncounted -= blocks[i]->Size();
  }
  if (uncounted != 0) return "the grid and the list hold different blocks";

  // Comes last because the sketch's sums need blocks that do not overlap, which the checks above
  // have established.
  Sketch rows = SketchAfter(std::nullopt);
  if (SettleOnce(rows)) return "a block floats or a row is full";
  return std::nullopt;
}

}  // namespace sous
