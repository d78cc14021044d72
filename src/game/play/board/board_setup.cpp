/*
 * Fills the board for a new game, a stored one, a tutorial or a revive. PrepareBoard removes what
 * the last game left, GenerateGrid sets up the coordinates and GenerateBoard puts a cell in each
 * square; only after these three can Place put blocks down. GeneratePrepare draws the coming row
 * and keeps it in lstSpawn, from which GenerateRow0 later makes the real blocks, so the two match.
 * Once the blocks are in place, the settling passes take over.
 */
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "game/common/event_dispatcher.h"
#include "game/common/list_extensions.h"
#include "game/common/pools/pool_manager.h"
#include "game/content/level/calculate_mapping.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/board/board_controller.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr std::size_t kRowsOfARevive = 2;
/// More boosters than any rank lets onto the board: it keeps them out of a tutorial's rows.
constexpr int kTooManyBoosters = 100;

}  // namespace

Task<> BoardController::InitializeNewBoard(InfinityLevel level, bool isNewGame) {
  PrepareBoard(level);
  co_await GenerateGrid();
  co_await GenerateBoard();
  co_await (isNewGame ? GenerateStart() : SpawnContinueBoard());
  co_await GeneratePrepare();
  co_await NextFrame();
  if (isNewGame) {
    co_await StartBoardChecking(NewPassToken());
  } else {
    // PrepareBoard has dropped the freeze, and entering UserDrag saves the board together with
    // turnFreeze. Restoring it first keeps that save from recording a game without its freeze.
    ResumeFreeze();
    SetBoardState(BoardState::UserDrag);
    co_await BoardChecking(true, true, NewPassToken());
  }
}

// Lays out empty cells and leaves the state at Initialize; InitializeBoardTutorial then adds the
// blocks and opens the board.
Task<> BoardController::SpawnBoardTutorialOnly(InfinityLevel level) {
  PrepareBoard(level);
  co_await GenerateGrid();
  co_await GenerateBoard();
  co_await NextFrame();
}

// Does not remove blocks that are already there, and Place refuses taken cells, so the board
// should be empty by now, as after ClearBoard.
Task<> BoardController::InitializeBoardTutorial(int lvTutorial) {
  SetBoardState(BoardState::Initialize);
  ForgetNextRow();
  co_await GenerateTutorial(lvTutorial);
  co_await GeneratePrepare();
  co_await NextFrame();
  SetBoardState(BoardState::UserDrag);
}

Task<> BoardController::ClearBoard() {
  Launch(DespawnAllPrepare());
  // The loop ends because each call takes its block off lstIngredients before its first wait. The
  // fades then run side by side.
  std::vector<Task<>> clears;
  while (!lstIngredients.empty()) clears.push_back(ClearIngredientTutorial(*lstIngredients.back()));
  co_await WhenAll(std::move(clears));
  co_await Seconds(durationClear);
  lstSpawn.clear();
}

// Does nothing when no pass has a source. The cancel comes before the reset, since afterwards
// there is no source left to cancel through.
void BoardController::CancelBoard() {
  if (boardCheckingCTS) boardCheckingCTS->Cancel();
  boardCheckingCTS.reset();
}

Task<> BoardController::GeneratePrepare() {
  const auto boosters =
      std::ranges::count_if(lstIngredients, [](const auto& block) { return block->IsBooster(); });
  lstSpawn = CalculateMapping::GetIngredient(
      TutorialManager::IsRunningTutorial() ? kTooManyBoosters : static_cast<int>(boosters));
  // Taken by reference, so that row 0 is written into lstSpawn itself: it is the only row of the
  // preview grid and also the row the real blocks will enter.
  for (IngredientSpawn& spawn : lstSpawn) {
    spawn.GridSpawn.y = 0;
    const int x = spawn.GridSpawn.x;
    auto& block = CreateIngrePrepare(x, 0, gridPrepare.value().GetWorldPositionCenter(x, 0));
    block.InitializeDataIngredient(spawn, eachGridSize, false, false);
    lstPrepare.emplace_back(block);
  }
  co_await NextFrame();
}

Task<> BoardController::GenerateRow0() { return PlaceAll(lstSpawn); }

Task<> BoardController::DespawnAllPrepare() {
  // The list is emptied before the blocks go back to the pool, so a second call during the wait
  // finds nothing to return twice.
  for (const auto& block : std::exchange(lstPrepare, {})) {
    PoolManager::DeSpawn(PoolType::IngredientPrepare, *block);
  }
  co_await NextFrame();
}

void BoardController::PrepareBoard(const InfinityLevel& level) {
  // Comes first because it cancels a drag, which still needs the old size and blocks.
  SetBoardState(BoardState::Initialize);
  boardSize = level.boardSize;
  eachGridSize = level.eachGridSize;
  // The holders are made once and kept, so a later game in the same scene reuses them.
  if (!tfmBoard) {
    tfmBoard = GetNode().AddChild("Board");
    tfmGame = GetNode().AddChild("Game");
    tfmScore = GetNode().AddChild("Score");
  }
  // The first game follows the tutorial's boards in the same scene.
  for (const auto& cell : tfmBoard->Children()) PoolManager::DeSpawn(PoolType::Cell, *cell);
  for (const auto& block : std::exchange(lstIngredients, {})) {
    PoolManager::DeSpawn(PoolType::Ingredient, *block);
  }
  ForgetNextRow();
}

void BoardController::ResumeFreeze() {
  turnFreeze = RunRecord().FrozenMoves();
  SetSpriteFreezePrepare(turnFreeze.value_or(0) > 0);
  EventDispatcher::Push(EventId::UpdateBoosterUI);
}

void BoardController::ForgetNextRow() {
  turnFreeze.reset();
  lstSpawn.clear();
  Launch(DespawnAllPrepare());
}

// Columns are laid out around x = 0, while the height follows the given node. With 8 columns the
// origin is 4 cells to the left; with 7 the whole-number division gives 3. With 10 rows of height
// 1 around y = 2, the bottom edge is at 2 - 5 = -3.
Task<> BoardController::GenerateGrid() {
  const auto gridAround = [this](const Node& center, int rows, bool drawLines) {
    const int columnsLeftOfCenter = boardSize.x / 2;
    const Vec3 origin{-eachGridSize.x * static_cast<float>(columnsLeftOfCenter),
                      center.Position().y - eachGridSize.y * static_cast<float>(rows) / 2, 0};
    return GridSystem<Ref<Cell>>::GenerateGrid({boardSize.x, rows}, eachGridSize, gridType, 0,
                                               origin, drawLines);
  };
  gridCell = gridAround(*maskBoard, boardSize.y, false);
  gridPrepare = gridAround(*maskPrepare, 1, true);
  co_await NextFrame();
}

// Needs gridCell from GenerateGrid, both for the centres and to store the cells. Until it has run,
// FillCells finds no cells to write.
Task<> BoardController::GenerateBoard() {
  for (int x = 0; x < boardSize.x; ++x) {
    for (int y = 0; y < boardSize.y; ++y) {
      Cell& cell = CreateCell(x, y, CenterOf({x, y}));
      cell.Initialize({x, y}, eachGridSize);
      gridCell.value().SetValue(x, y, cell);
    }
  }
  co_await NextFrame();
}

Task<> BoardController::GenerateStart() {
  for (int row = 0; row < kStartRows; ++row) {
    // Asked for again in each round, so every starting row gets its own set of blocks.
    for (IngredientSpawn& spawn : CalculateMapping::GetStartIngredient()) {
      spawn.GridSpawn.y = row;
      Place(spawn);
    }
  }
  co_await NextFrame();
}

Task<> BoardController::GenerateTutorial(int lvTutorial) {
  return PlaceAll(CalculateMapping::GetTutorialIngredient(lvTutorial));
}

Task<> BoardController::SpawnContinueBoard() {
  return PlaceAll(CalculateMapping::ConverntIngredient(RunRecord().BoardDatas()));
}

// A spawn that is off the board or overlaps another block is logged and skipped, with null as the
// result. PlaceAll ignores that result, so one bad entry does not stop the rest.
Ref<Ingredient> BoardController::Place(const IngredientSpawn& spawn, bool fadeAppear) {
  const Vec2i cell = spawn.GridSpawn;
  if (!IsFree(cell, spawn.Size)) {
    LogWarning("Invalid Param");
    return nullptr;
  }
  Ingredient& block = CreateIngredient(cell.x, cell.y, CenterOf(cell));
  block.InitializeDataIngredient(spawn, eachGridSize, true, fadeAppear);
  AddIngredientToGridCell(block, cell.x, cell.y);
  return block;
}

// Takes the list by value, so the task does not depend on the caller's list, such as lstSpawn,
// staying as it was.
Task<> BoardController::PlaceAll(std::vector<IngredientSpawn> spawns) {
  for (const IngredientSpawn& spawn : spawns) Place(spawn);
  co_await NextFrame();
}

Task<> BoardController::ClearIngredientTutorial(Ingredient& block) {
  // Has to stay ahead of the wait: it frees the cells during the fade and lets ClearBoard's loop
  // end.
  DeleteIngredientInGridCell(block, true);
  co_await block.PlayFadeDisappearAnim(durationClear, kBlockEffectTime);
  PoolManager::DeSpawn(PoolType::Ingredient, block);
}

Task<> BoardController::Revive() {
  // HoldsQuit ignores a lost game, so clearing this lets Handling hold off a quit again.
  isLost = false;
  SetBoardState(BoardState::Handling);
  // Taken before the clears, so that a GodSlice block among them takes the settling over.
  const CancellationToken token = NewPassToken();
  std::vector<int> rows = OccupiedRows();
  // Shuffling and then cutting the list picks rows at random: two of them, or fewer when fewer are
  // occupied, so a single occupied row gives one.
  ListExtensions::ShuffleList(rows).resize(std::min(rows.size(), kRowsOfARevive));

  // The revive is spent already, so its rows leave the board at once, and what they give goes
  // with the save that lacks them: a player who leaves now comes back to the room that it made.
  std::vector<TakenRow> taken;
  for (const int row : rows) {
    stepEarnedCut = false;
    taken.push_back(TakeRow(row));
  }
  HandOver();
  for (TakenRow& row : taken) co_await ShowRowClear(std::move(row));
  co_await NextFrame();
  // Asks for a fresh count of the rows to add, since the rows just taken have changed it.
  co_await BoardChecking(true, true, token);
}

}  // namespace sous
