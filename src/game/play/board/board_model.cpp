/*
 * Keeps the board's contents in two forms that have to agree: each cell points at the block that
 * covers it, and lstIngredients lists the placed blocks. Adding, deleting and moving a block write
 * the cells through FillCells first and then bring the list into line. The row queries read the
 * cells, while saving reads the list. The board state and the count of booster turns live in
 * app-wide statics, so they are shared by all callers and need no instance to read.
 */
#include <algorithm>

#include "engine/app.h"
#include "engine/core/log.h"
#include "game/audio/vibration_mg.h"
#include "game/common/event_dispatcher.h"
#include "game/common/pools/pool_manager.h"
#include "game/play/board/board_controller.h"
#include "game/play/board/drag_drop_controller.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

struct BoardStatics {
  BoardState boardState = BoardState::Initialize;
  int boosterTurns = 0;
};

// The answer is worked out by the caller before the wait, so it describes the board at the moment
// of the call and not a frame later.
template <class T>
Task<T> AnswerNextFrame(T answer) {
  co_await NextFrame();
  co_return answer;
}

// Sets position and rotation on every spawn, so the pose does not depend on what the pool hands
// back.
template <class T>
T& SpawnAt(PoolType kind, const TemplateOf<T>& prefab, Node& holder, Vec2 position) {
  T& spawned = PoolManager::Spawn(kind, prefab, holder, true);
  spawned.GetNode().SetPosition(position).SetRotation(0);
  return spawned;
}

// Boosters and ingredients share the second field, so the block type has to be read first to know
// which kind of value it holds.
IngredientBoardDB ToEntry(const Ingredient& block) {
  if (block.IsBooster()) {
    return {BlockType::Booster, block.BoosterType(), block.GridPos(), block.Size()};
  }
  return {block.BlockType(), block.IngredientType(), block.GridPos(), block.Size()};
}

}  // namespace

// Turns are counted rather than flagged, so they may overlap: with two alive the count is 2, and
// ending one leaves 1, which still reads as in use.
BoardController::BoosterTurn::BoosterTurn() { ++AppState<BoardStatics>().boosterTurns; }

BoardController::BoosterTurn::~BoosterTurn() {
  --AppState<BoardStatics>().boosterTurns;
  // Pushed after the count drops, so a listener that asks IsTurnBoosterUsing sees the new answer.
  EventDispatcher::Push(EventId::UpdateBoosterUI);
}

bool BoardController::IsTurnBoosterUsing() { return AppState<BoardStatics>().boosterTurns > 0; }

void BoardController::OnInstanceCreated() {
  SetBoardState(BoardState::Initialize);
  App::Current().busy.Add({this, &BoardController::HoldsQuit});
}

// Only ever raises the flag, so a yes from another holder is kept.
void BoardController::HoldsQuit(bool& busy) const {
  // A lost game waits for the player, who has gone; its board was stored as it was lost.
  if (BoardState() == BoardState::Handling && !isLost) busy = true;
}

BoardState BoardController::BoardState() { return AppState<BoardStatics>().boardState; }

// The state is stored before its side effects run. Entering UserDrag saves the board, even if that
// was already the state, and any other state sends a block in mid-drag back to where it started.
void BoardController::SetBoardState(sous::BoardState state) {
  AppState<BoardStatics>().boardState = state;
  if (state == BoardState::UserDrag) {
    Instance()->SaveBoardGame();
  } else {
    DragDropController::CancelDrag();
  }
}

Vec2 BoardController::CenterOf(Vec2i cell) const {
  return GridCell().GetWorldPositionCenter(cell.x, cell.y);
}

// Null means either an empty cell or no cell at all, so a caller that cares about the edge has to
// test it separately, as IsFree does.
Ref<Ingredient> BoardController::BlockAt(Vec2i cell) const {
  const Ref<Cell> square = GridCell().GetValue(cell.x, cell.y);
  return square ? square->Ingredient() : nullptr;
}

Vec2 BoardController::GetCenterPositionOfRow(int row) const {
  return {maskBoard->Position().x, CenterOf({0, row}).y};
}

Vec2 BoardController::GetCenterPositionOfCol(int column) const {
  return {CenterOf({column, 0}).x, maskBoard->Position().y};
}

void BoardController::SaveBoardGame() const {
  std::vector<IngredientBoardDB> entries;
  entries.reserve(lstIngredients.size());
  for (const auto& block : lstIngredients) entries.push_back(ToEntry(*block));
  RunRecord().SaveBoard(entries, turnFreeze);
}

void BoardController::AddIngredientToGridCell(Ingredient& block, int startX, int y) {
  if (FillCells({startX, y}, block.Size(), block)) lstIngredients.emplace_back(block);
}

// With autoRemove false the cells are emptied but the block stays in lstIngredients, and so in the
// next save.
void BoardController::DeleteIngredientInGridCell(Ingredient& block, bool autoRemove) {
  if (FillCells(block.GridPos(), block.Size(), nullptr) && autoRemove) {
    std::erase(lstIngredients, Ref(block));
  }
}

bool BoardController::CheckFullRow(int row) const {
  for (int x = 0; x < boardSize.x; ++x) {
    if (!BlockAt({x, row})) return false;
  }
  return true;
}

// Moves down one row at a time: a block in row 5 with rows 4 and 3 free and row 2 taken ends at
// row 3. Row -1 is not valid, so the walk stops at row 0.
Vec2i BoardController::CheckCellGridBellow(int x, int y, int size) const {
  while (IsFree({x, y - 1}, size)) --y;
  return {x, y};
}

Task<bool> BoardController::CheckEmptyBoard() const {
  return AnswerNextFrame(OccupiedRows().empty());
}

// Looks at row n - 1 alone. On a settled board that is enough, since nothing can hang above an
// empty row; with n = 3, an empty row 2 means at most two rows are in use.
Task<bool> BoardController::CheckBellowNRowInBoard(int n) const {
  return AnswerNextFrame(BlocksInRow(n - 1).empty());
}

Task<int> BoardController::CheckRowExistsInBoard() const {
  return AnswerNextFrame(static_cast<int>(OccupiedRows().size()));
}

Task<bool> BoardController::CheckLose() const {
  return AnswerNextFrame(!BlocksInRow(boardSize.y - 1).empty());
}

void BoardController::DoVibration() { VibrationMG::Vibration(); }

Cell& BoardController::CreateCell(int /*x*/, int /*y*/, Vec2 position) const {
  return SpawnAt(PoolType::Cell, prefabCell, *tfmBoard, position);
}

Ingredient& BoardController::CreateIngredient(int /*x*/, int /*y*/, Vec2 position) const {
  return SpawnAt(PoolType::Ingredient, prefabIngredient, *tfmGame, position);
}

IngredientPrepare& BoardController::CreateIngrePrepare(int /*x*/, int /*y*/, Vec2 position) const {
  return SpawnAt(PoolType::IngredientPrepare, prefabIngrePrepare, *tfmGame, position);
}

ScoreFly& BoardController::CreateScoreFly(Vec2 position) const {
  return SpawnAt(PoolType::ScoreFly, prefabScoreFly, *tfmScore, position);
}

Vec2i BoardController::CellAt(Vec2 position) const { return GridCell().GetXY(Vec3(position, 0)); }

// On a board 8 wide, a block of size 3 fits at x = 5 (3 <= 8 - 5) but not at x = 6.
bool BoardController::IsFree(Vec2i anchor, int size) const {
  // The first test keeps a saved position of any magnitude out of the sums.
  if (!GridCell().IsValid(anchor.x, anchor.y) || size > boardSize.x - anchor.x) return false;
  for (int x = anchor.x; x < anchor.x + size; ++x) {
    if (BlockAt({x, anchor.y})) return false;
  }
  return true;
}

// A wide block covers several cells but is listed once, at the cell that matches its own GridPos.
// The result is a separate list, so callers can move blocks while they go through it.
std::vector<Ref<Ingredient>> BoardController::BlocksInRow(int row) const {
  std::vector<Ref<Ingredient>> blocks;
  for (int x = 0; x < boardSize.x; ++x) {
    const Ref<Ingredient> block = BlockAt({x, row});
    if (block && block->GridPos().x == x) blocks.push_back(block);
  }
  return blocks;
}

std::vector<int> BoardController::OccupiedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < boardSize.y; ++row) {
    if (!IsFree({0, row}, boardSize.x)) rows.push_back(row);
  }
  return rows;
}

// A null block empties the cells. The result is false as soon as a cell is missing, and callers
// then leave lstIngredients alone.
bool BoardController::FillCells(Vec2i anchor, int size, const Ref<Ingredient>& block) const {
  for (int i = 0; i < size; ++i) {
    const Ref<Cell> cell = GridCell().GetValue(anchor.x + i, anchor.y);
    if (!cell) {
      LogWarning("Invalid Param");
      return false;
    }
    cell->SetIngredient(block);
  }
  return true;
}

// The delete finds the old cells through GridPos, so it has to run before SetGridData; the other
// way round, the old cells would go on pointing at the block.
void BoardController::MoveInGrid(Ingredient& block, Vec2i anchor) {
  DeleteIngredientInGridCell(block, true);
  block.SetGridData(anchor);
  AddIngredientToGridCell(block, anchor.x, anchor.y);
}

}  // namespace sous
