#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/common/grid_system.h"
#include "game/content/level/infinity_level.h"
#include "game/play/board/cell.h"
#include "game/play/board/ingredient.h"
#include "game/play/board/ingredient_collected.h"
#include "game/play/board/score_fly.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(BoardState, Initialize, Handling, UserDrag, HandleInteractRow,
                        HandleInteractCol, HandlePickIngedient)

/// The lowest and the highest of a coordinate.
struct Span {
  float min = 0;
  float max = 0;
};

/// The grid, the blocks on it and the preview row under it. Columns count from the left and rows
/// from the bottom, where new rows enter.
///
/// Only one pass settles the board at a time. A pass that loses the game, or that gives way to the
/// cut of a cleared GodSlice block, ends by cancellation, so whoever awaits it goes no further and
/// never hands the board back.
class BoardController : public VelmDB::Singleton<BoardController> {
 public:
  static constexpr Vec2i kNoCell{-1, -1};

  /// While one exists, `IsTurnBoosterUsing` holds; its end refreshes the booster bar. Runs may
  /// overlap, so each has its own.
  class [[nodiscard]] BoosterTurn {
   public:
    BoosterTurn();
    BoosterTurn(const BoosterTurn&) = delete;
    BoosterTurn& operator=(const BoosterTurn&) = delete;
    ~BoosterTurn();
  };

  // The model: board_model.cpp.

  /// After the game scene has gone, still the state that its board was left in.
  static sous::BoardState BoardState();
  /// Entering UserDrag saves the board; leaving it ends a drag.
  static void SetBoardState(sous::BoardState state);
  static Ref<Ingredient> IngredientSelected() { return Instance()->ingredientSelected; }
  static Vec2i GridSelected() { return Instance()->gridSelected; }
  static bool IsTurnFreeze() { return Instance()->turnFreeze.has_value(); }
  static bool IsTurnBoosterUsing();

  /// Every block once; one that has moved in the grid goes to the end.
  const std::vector<Ref<Ingredient>>& LstIngredients() const { return lstIngredients; }
  /// The row that enters next.
  const std::vector<IngredientSpawn>& LstSpawn() const { return lstSpawn; }
  /// Throws before a board has been set up.
  const GridSystem<Ref<Cell>>& GridCell() const { return gridCell.value(); }
  Vec2i BoardSize() const { return boardSize; }
  Vec2 CenterOf(Vec2i cell) const;
  /// Empty for a free cell, and for one off the board.
  Ref<Ingredient> BlockAt(Vec2i cell) const;
  Vec2 GetCenterPositionOfRow(int row) const;
  Vec2 GetCenterPositionOfCol(int column) const;

  void SaveBoardGame() const;
  void AddIngredientToGridCell(Ingredient& block, int startX, int y);
  void DeleteIngredientInGridCell(Ingredient& block, bool autoRemove);
  bool CheckFullRow(int row) const;
  /// Where a block of that size would come to rest.
  Vec2i CheckCellGridBellow(int x, int y, int size) const;
  // These look at the board at once, and answer one frame later.
  Task<bool> CheckEmptyBoard() const;
  /// Whether the n-th row from the bottom is empty.
  Task<bool> CheckBellowNRowInBoard(int n) const;
  Task<int> CheckRowExistsInBoard() const;
  Task<bool> CheckLose() const;
  static void DoVibration();

  Cell& CreateCell(int x, int y, Vec2 position) const;
  Ingredient& CreateIngredient(int x, int y, Vec2 position) const;
  IngredientPrepare& CreateIngrePrepare(int x, int y, Vec2 position) const;
  ScoreFly& CreateScoreFly(Vec2 position) const;

  // Dragging and picking: board_input.cpp.

  /// The world x that the block's anchor can reach without passing another block.
  Span GetDragRange(const Ingredient& block) const;
  /// The box through the centres of the outer cells.
  Rect GetRangeBoard() const;
  void SnapVirtualPosition(Ingredient& block, Vec2 position) const;
  /// Lights the row or column that a release there would pick.
  void SnapVirtualHandleInteractPosition(Vec2 position) const;
  /// The drop. On a new cell it starts a pass.
  void SnapToNewPosition(Ingredient& block, Vec2 position);
  void DrawHighlight(const std::vector<int>& columns) const;
  void DrawHighlightCol(int column) const { DrawHighlight({column}); }
  void DrawHighlightRow(int row) const;
  void ClearAllVirtualPosition() const { DrawHighlightRow(kNoCell.y); }
  /// Picks the row or column at the pointer for the booster that waits for one, when it holds a
  /// block: a booster that would act on nothing is not paid for.
  void SetCellSelected(Vec2 position);
  void ResetCellSelected() { gridSelected = kNoCell; }
  void SetIngredientlSelected(Ingredient& block);
  void ResetIngredientSelected() { ingredientSelected = nullptr; }

  // The settle pass: board_settle.cpp.

  /// Lets the blocks fall, clears full rows, hands over score and ingredients, and pushes the rows
  /// that are due. `firstEndLoop` works out how many those are, as after a move. Without
  /// `autoFreeUserDrag` the board stays in Handling, for the caller to hand back.
  Task<> BoardChecking(bool autoFreeUserDrag, bool firstEndLoop, CancellationToken token);
  /// The first pass of a new board, which pushes rows until it has three.
  Task<> StartBoardChecking(CancellationToken token);
  Task<bool> BackupAddRow(CancellationToken token);
  Task<> MoveAllDown(float duration);
  Task<> MoveAllUp(float duration);

  // Clearing and scoring: board_clear.cpp.

  /// Whether any row was full.
  Task<bool> CheckingClear();
  /// Takes the row off the board at once, then shows it going.
  Task<> ClearRow(int row);
  void HandleClearBlockType(const Ingredient& block);
  Task<> ClearIngredient(Ingredient& block);
  void AddIngredientToCook(IngredientType type);
  void AddScoreGame(int score);
  Task<> FinalPushData();
  /// Gives the score and the ingredients on, and saves the board that they left, all at once.
  void HandOver();
  void SendScoreUpdateBoardScore();
  void SendReserveDishUpdateOrder();

  // Building boards: board_setup.cpp.

  /// A new board or the saved one. It ends with its first pass.
  Task<> InitializeNewBoard(InfinityLevel level, bool isNewGame);
  Task<> SpawnBoardTutorialOnly(InfinityLevel level);
  Task<> InitializeBoardTutorial(int lvTutorial);
  Task<> ClearBoard();
  void CancelBoard();
  /// Clears up to two random rows, then settles.
  void ReviveBoard() { Launch(Revive()); }
  /// Empty, with a warning, for a block that does not fit where it asks to be.
  Ref<Ingredient> Place(const IngredientSpawn& spawn, bool fadeAppear = false);
  Task<> GeneratePrepare();
  Task<> GenerateRow0();
  Task<> DespawnAllPrepare();

  // Boosters and skills: board_boosters.cpp. Each clear ends with a pass.

  /// Runs `pay` with the next hand-over, which stores what the booster did, so that no save holds
  /// the price without the clear or the clear without the price. A board that goes first drops it.
  void PayAtHandOver(Action pay) { paidAtHandOver.push_back(std::move(pay)); }
  /// For `turn` moves no row is pushed.
  Task<> BoosterFreezePrepare(int turn);
  void SetSpriteFreezePrepare(bool freeze) const;
  Task<> BoosterOverheatClearRow(int row);
  /// `autoFree` marks the cut that a cleared GodSlice block is owed.
  Task<> BoosterGodSliceClearCol(int col, bool autoFree);
  Task<> GenerateIngredientSlice(Ingredient& block, int xSlice);
  Task<> ClearIngredientWithBurn(Ingredient& block);
  Task<> ClearIngredientWithSlice(Ingredient& block);
  Task<> ClearIngredientWithPunchScale(Ingredient& block);
  /// All blocks in a random order.
  Task<std::vector<Ref<Ingredient>>> GetInredientToSlash(int amount) const;
  Task<> CharacterSkillClearRandomIngredient(std::vector<Ref<Ingredient>> blocks, int amount);
  /// The leftmost cell of the lowest gap that the block fits into.
  std::optional<Vec2> GetEmptyPosition(const Ingredient& block) const;
  /// Whether the block moved.
  Task<bool> TeleNewPosition(Ingredient& block, Vec2 position);
  Task<> CharacterSkillTeleportDone(Ref<Ingredient> block);

  GridType gridType = GridType::XY_Plane;
  TemplateOf<Cell> prefabCell;
  TemplateOf<Ingredient> prefabIngredient;
  TemplateOf<IngredientPrepare> prefabIngrePrepare;
  TemplateOf<ScoreFly> prefabScoreFly;
  /// These mark the centres of the board and of the preview row.
  Ref<Node> maskBoard;
  Ref<Node> maskPrepare;

 private:
  // In seconds.
  static constexpr float durationBreak = 0.1f;
  static constexpr float durationBreakUpDown = 0.1f;
  static constexpr float durationClear = 0.55f;
  static constexpr float kBlockEffectTime = 0.15f;

  using Disappearance = Task<> (Ingredient::*)(float);

  /// A row that has left the grid, scored and collected, whose blocks are still to be seen going.
  struct TakenRow {
    int row = 0;
    std::vector<Ref<Ingredient>> blocks;
    int points = 0;
    int score = 0;
  };

  void OnInstanceCreated() override;
  void OnDestroy() override { CancelBoard(); }

  /// While a pass runs that has not lost the game, so that a quit lets it end and be stored.
  void HoldsQuit(bool& busy) const;
  Vec2i CellAt(Vec2 position) const;
  /// Whether that many cells from `anchor` rightwards all exist and are free.
  bool IsFree(Vec2i anchor, int size) const;
  std::vector<Ref<Ingredient>> BlocksInRow(int row) const;
  std::vector<int> OccupiedRows() const;
  bool FillCells(Vec2i anchor, int size, const Ref<Ingredient>& block) const;
  void MoveInGrid(Ingredient& block, Vec2i anchor);
  void HighlightCells(const std::function<bool(Vec2i)>& isLit) const;
  bool HoldsBlock(int line, bool isRow) const;
  /// A cell of the row or column that a press at the position picks: the one under it, or off the
  /// board the nearest one that holds a block. None while no booster waits, or without a block.
  std::optional<Vec2i> CellToPick(Vec2 position) const;

  /// Cancels the pass under way and gives the token for the next one.
  CancellationToken NewPassToken();
  /// The token of the last pass, for a pass that shares it; a new one only when none is live.
  CancellationToken CurrentPassToken();
  Task<> FallAndClear(CancellationToken token);
  Task<> PushRow(CancellationToken token);
  void EndFreeze();

  int ComboFactor() const { return std::max(tempCountCombo, 1); }
  void OweCut(int column);
  TakenRow TakeRow(int row);
  Task<> ShowRowClear(TakenRow taken);
  Task<> RemoveBlock(Ingredient& block, Disappearance disappearance);
  /// The block has left the grid already.
  Task<> Disappear(Ingredient& block, Disappearance disappearance);
  /// Scores `points` now; when the clears have ended, charges the chef and shows the label.
  Task<> ScoreClears(std::vector<Task<>> clears, int points, Vec2 position, float pause);
  void CreditClear(int points, int score, Vec2 position);

  void PrepareBoard(const InfinityLevel& level);
  /// Takes up the freeze that the continued game was stored with.
  void ResumeFreeze();
  void ForgetNextRow();
  Task<> GenerateGrid();
  Task<> GenerateBoard();
  Task<> GenerateStart();
  Task<> GenerateTutorial(int lvTutorial);
  Task<> SpawnContinueBoard();
  Task<> PlaceAll(std::vector<IngredientSpawn> spawns);
  Task<> ClearIngredientTutorial(Ingredient& block);
  Task<> Revive();

  Task<> CollectAndRemove(Ingredient& block, Disappearance disappearance);
  Task<> SettleAfterClear(bool autoFree);

  std::optional<GridSystem<Ref<Cell>>> gridCell;
  /// For positions only.
  std::optional<GridSystem<Ref<Cell>>> gridPrepare;
  Ref<Node> tfmBoard;
  Ref<Node> tfmGame;
  Ref<Node> tfmScore;
  Vec2i boardSize{};
  Vec2 eachGridSize{};
  std::vector<Ref<Ingredient>> lstIngredients;
  std::vector<IngredientSpawn> lstSpawn;
  std::vector<Ref<IngredientPrepare>> lstPrepare;
  /// What has been cleared since the last hand-over, in the order of first appearance.
  std::vector<IngredientCollected> dictReserve;
  int tempCountCombo = 0;
  int tempScoreAdd = 0;
  int tempRowAdd = 0;
  Ref<Ingredient> ingredientSelected;
  Vec2i gridSelected = kNoCell;
  /// The moves that the freeze still holds back, none while there is no freeze. At 0 it is still
  /// on: it ends with the move after its last, whose rows come again.
  std::optional<int> turnFreeze;
  std::optional<CancellationSource> boardCheckingCTS;
  /// Cuts that cleared GodSlice blocks are still owed; one clearing step earns one at most.
  int cutsOwed = 0;
  bool stepEarnedCut = false;
  std::vector<Action> paidAtHandOver;
  /// A push found the top row taken: the board waits for a revive, or for the end of the game.
  bool isLost = false;
};

}  // namespace sous
