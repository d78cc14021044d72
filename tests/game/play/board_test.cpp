/*
 * Plays on the board through touches and checks how blocks drag, fall, score and get saved. Boards
 * are written as strings from the top row down, so the last string is row y = 0, and a run of one
 * letter is a block. BoardTest covers moves, loading and revives, QuitTest compares games that
 * were quit at different frames, and BoardTargetingTest covers choosing a target for a booster.
 * Most tests lay out a board, make a move or interrupt one, let frames pass, and then read the
 * board and the records.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "game/content/level/calculate_mapping.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"
#include "pilot/running_game.h"
#include "support/power_test.h"

namespace sous {
namespace {

using testing::Each;
using testing::SizeIs;

class BoardTest : public PlayTest {
 public:
  BoardTest() { StartPlaying(); }

  static int Score() { return RunRecord().CurrentScore(); }

  // Counts cells and not blocks: a block of size 3 adds 3. This makes the result comparable with
  // scores.
  static int CellsOnBoard() {
    int cells = 0;
    for (const auto& block : Board().LstIngredients()) cells += block->Size();
    return cells;
  }

  // Looks at row 0 alone, so a column counts as lit when its bottom cell is highlighted.
  static std::vector<int> LitColumns() {
    std::vector<int> columns;
    for (int x = 0; x < Board().BoardSize().x; ++x) {
      if (Board().GridCell().GetValue(x, 0)->IsHighlighted()) columns.push_back(x);
    }
    return columns;
  }

  void WaitForScore() {
    // The score to beat is captured here, so call this before the score changes. It returns at the
    // first change and does not wait for the pass to end. A failed ASSERT leaves only this helper,
    // not the test that called it.
    ASSERT_TRUE(WaitUntil([before = Score()] { return Score() != before; }));
  }
};

TEST_F(BoardTest, ADraggedBlockFollowsAtOnceAndStopsAtItsNeighbours) {
  SetBoard({"a..bbb.c", "aaaa.bbb"});
  const Ref<Ingredient> block = Board().BlockAt({3, 1});
  Down(ScreenPointOfCell({4, 1}));
  // The block covers columns 3 to 5 and is held by its middle cell. The finger goes one column
  // left and five rows up, but the block keeps its row and its first cell moves from 3 to 2.
  Move(ScreenPointOfCell({3, 6}));
  EXPECT_NEAR(glm::distance(block->Position(), Board().CenterOf({2, 1})), 0, 1e-3);
  Frames();
  EXPECT_THAT(LitColumns(), testing::ElementsAre(2, 3, 4));

  // The finger asks for a first cell of -1, but the a in column 0 stops the block at 1.
  Move(ScreenPointOfCell({0, 1}));
  EXPECT_FLOAT_EQ(block->Position().x, Board().CenterOf({1, 1}).x);
  // Here the c in column 7 is the limit: three cells starting at 4 end in column 6.
  Move(ScreenPointOfCell({7, 1}));
  EXPECT_FLOAT_EQ(block->Position().x, Board().CenterOf({4, 1}).x);

  // Back on its own cell it is no move.
  Move(ScreenPointOfCell({4, 1}));
  Up();
  EXPECT_EQ(BoardController::BoardState(), BoardState::UserDrag);
  EXPECT_THAT(LitColumns(), testing::IsEmpty());
  EXPECT_EQ(FindBoardFault(*this), std::nullopt);
}

TEST_F(BoardTest, ADragSnapsBackWhenTheBoardOrTheGameMovesOn) {
  const std::vector<std::function<void()>> interruptions{
      [] { BoardController::SetBoardState(BoardState::Handling); },
      [] { GameplayController::Instance()->SetGameState(GameState::Pausing); }};
  for (const auto& interrupt : interruptions) {
    SetBoard({"a.......", "aaaabbb."});
    Down(ScreenPointOfCell({0, 1}));
    Move(ScreenPointOfCell({7, 1}));
    interrupt();
    // Both states are restored before the finger lifts, so the drop would count if the drag had
    // survived the interruption. The block still standing at {0, 1} shows that it did not.
    BoardController::SetBoardState(BoardState::UserDrag);
    GameplayController::Instance()->SetGameState(GameState::Playing);
    Up();
    EXPECT_TRUE(GameplayController::IsUserTurn() && Board().BlockAt({0, 1}));
    EXPECT_EQ(FindBoardFault(*this), std::nullopt);
  }
}

TEST_F(BoardTest, EachFurtherRowOfAMoveScoresOneTimeMore) {
  // The drop fills the second row; its fall then fills the bottom one.
  SetBoard({"..ccaaa.", "abbbb...", "aa..AAAA"});
  const int before = Score();
  device.haptics.impacts = 0;
  // A move names a cell of the block and the column its first cell goes to. Here the aaa of the
  // top row goes from columns 4-6 to 5-7, drops one row and completes "abbbb...". With that row
  // gone, cc falls into the gap in the bottom row.
  PlayMove(*this, {{4, 2}, 5});
  WaitForScore();
  // The first row gives 8 and the second 2 * 8, 24 together. WaitForScore stops at the first
  // change, so the whole sum has to arrive at once.
  EXPECT_EQ(Score() - before, 8 + 2 * 8);
  EXPECT_EQ(device.haptics.impacts, 2);

  // An emptied board is filled up before it comes back, with the count at rest again.
  Settle();
  SetBoard({"a.......", "aaaabbb."});
  const int afterCombo = Score();
  PlayMove(*this, {{0, 1}, 7});
  WaitForScore();
  // The a falls into column 7 and completes the bottom row. A count carried over from the combo
  // would have given more than 8.
  EXPECT_EQ(Score() - afterCombo, 8);
  Settle();
  EXPECT_GE(CellsOnBoard(), 2);
}

TEST_F(BoardTest, AMoveThatEmptiesTheSecondRowEndsAFreezeAndGetsItsRows) {
  SetBoard({"a.......", "aaaabbb."});
  Board().Launch(Board().BoosterFreezePrepare(2));
  Frames();
  ASSERT_TRUE(BoardController::IsTurnFreeze());
  // The a leaves row 1 and completes row 0, which empties the board while the freeze is on. By the
  // time Play returns, the freeze must be over and row 1 filled again.
  Play(0, 1, 7);
  EXPECT_FALSE(BoardController::IsTurnFreeze());
  EXPECT_NE(PowerTest::Row(1), "........") << "handed back with fewer than two rows";
}

TEST_F(BoardTest, ThePreviewRowEntersAtTheBottom) {
  SetBoard({"aaaab...", "aaaa.bb.", "aaaa.bbb"});
  // Copied before the move, because the list is compared with blocks that enter after it.
  const std::vector<IngredientSpawn> preview = Board().LstSpawn();
  // The b stays at the same height, held up by the block below column 5, and completes no row. The
  // only change in the cell count is therefore the row that enters.
  PlayMove(*this, {{4, 2}, 5});
  ASSERT_TRUE(WaitUntil([cells = CellsOnBoard()] { return CellsOnBoard() > cells; }));
  for (const IngredientSpawn& spawn : preview) {
    const Ref<Ingredient> block = Board().BlockAt(spawn.GridSpawn);
    EXPECT_EQ(block->Size(), spawn.Size);
    EXPECT_EQ(block->SpriteIngredent(), spawn.SpriteIngredient);
  }
  // The b that stood in row 2 is now in row 3, so the entering row pushed the others up by one.
  EXPECT_TRUE(Board().BlockAt({5, 3}));
}

TEST_F(BoardTest, APassCutShortNeverScoresTheSameRowsTwice) {
  SetBoard({"a.......", "aaaabbb."});
  PlayMove(*this, {{0, 1}, 7});
  WaitForScore();
  const int score = Score();
  // Killed right after the score changed, with the pass still under way. The row that was paid for
  // must be gone from the record, or continuing the game would clear and pay it again.
  Kill();
  Restart();
  EXPECT_EQ(Score(), score);
  EXPECT_THAT(RunRecord().BoardDatas(), testing::IsEmpty());
}

TEST_F(BoardTest, ASavedBlockThatDoesNotFitIsSkippedWhole) {
  constexpr auto kKind = BlockType::Ingredient;
  constexpr auto kType = IngredientType::Ingredient1;
  // Only the first and the last entry fit, giving 3 + 1 = 4 cells. The six between them overlap
  // cell 2, run past column 7, start left of the board, lie so far right that x plus size
  // overflows an int, have no size, or have an unknown type.
  const std::vector<IngredientBoardDB> saved{
      {kKind, kType, {0, 0}, 3},
      {kKind, kType, {2, 0}, 2},
      {kKind, kType, {6, 0}, 3},
      {kKind, kType, {-1, 1}, 2},
      {kKind, kType, {std::numeric_limits<int>::max(), 9}, 4},
      {kKind, kType, {4, 0}, 0},
      {kKind, static_cast<IngredientType>(9), {4, 0}, 1},
      {BlockType::Booster, BoosterType::Frozen, {0, 1}, 1}};
  RunRecord().SaveBoard(saved);
  // Drops earlier warnings, so that those counted below come from loading the board.
  TakeWarnings();
  OpenGameScene();
  ASSERT_TRUE(WaitUntil([] { return !Board().LstIngredients().empty(); }));

  EXPECT_THAT(TakeWarnings(), testing::AllOf(SizeIs(6), Each("Invalid Param")));
  EXPECT_EQ(CellsOnBoard(), 4);
  // Cell 3 would belong to the overlapping block and cell 7 to the one past the edge. Both are
  // empty, so neither block was cut to fit.
  EXPECT_FALSE(Board().BlockAt({3, 0}) || Board().BlockAt({7, 0}));
  Settle();
}

TEST_F(BoardTest, AContinuedGameThatIsLostDuringItsSetUpStaysLost) {
  LoseGame();
  EXPECT_TRUE(Board().BlockAt({0, 8})) << "nothing is pushed";
  OpenGameScene();
  Wait(4);
  EXPECT_EQ(GameplayController::GameState(), GameState::Lose);

  World::Current().RequestScene(EnumName(GameSceneType::HomeScene));
  Frames();
  // UserDrag is the state in which the player may move blocks, so a lost game must not end up in
  // it on the way out.
  EXPECT_EQ(BoardController::BoardState(), BoardState::Handling);
}

TEST_F(BoardTest, AReviveClearsTwoRowsAndHandsTheBoardBack) {
  LoseGame();
  const int score = Score();
  const int cells = CellsOnBoard();
  GameplayController::Instance()->KeepPlayingGameAfterRevive();
  // Compared with no frame in between: whatever has been cleared by now has already paid one point
  // per cell.
  EXPECT_EQ(Score() - score, cells - CellsOnBoard());
  // Column 0 of a lost board reaches row 8, so with two rows cleared its top must come down to row
  // 6.
  EXPECT_TRUE(WaitUntil([] { return !Board().BlockAt({0, 7}) && Board().BlockAt({0, 6}); }))
      << "the rows above have not come down";
  Settle();
  EXPECT_TRUE(GameplayController::IsUserTurn() && RunRecord().WasRevive());
}

TEST_F(BoardTest, LeavingInMidReviveKeepsTheRoomThatItMade) {
  LoseGame();
  GameplayController::Instance()->KeepPlayingGameAfterRevive();
  // Lets the revive begin but not finish before the restart.
  Frames();
  Restart();
  ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));
  OpenGameScene();
  Settle();
  EXPECT_TRUE(GameplayController::IsUserTurn() && RunRecord().WasRevive());
}

TEST_F(BoardTest, AReviveCutShortLeavesItsRowsOrWhatTheyGave) {
  const auto savedCells = [] {
    int cells = 0;
    for (const IngredientBoardDB& entry : RunRecord().BoardDatas()) cells += entry.size;
    return cells;
  };
  // As its first row goes, between its rows, and before the pass after them hands over.
  for (const int frames : {1, 12, 28}) {
    SCOPED_TRACE(frames);
    LoseGame();
    const int score = Score();
    const int cells = CellsOnBoard();
    GameplayController::Instance()->KeepPlayingGameAfterRevive();
    Frames(frames);
    Kill();
    Restart();
    ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));
    // Each cell of the lost board must be either still saved or already paid for, not both and not
    // neither. If 8 cells have paid, the saved board must hold 8 fewer.
    EXPECT_EQ(Score() - score, cells - savedCells());

    // Marks the continued game as ended, so that the next round starts from a new one.
    RunRecord().SetEndgame();
    OpenGameScene();
    Settle();
  }
}

/// What the game that continues a quit one shows.
struct Continued {
  std::deque<IngredientBoardDB> board;
  int score = 0;
  // Silver and customers hold only what the move added, because QuitAfter subtracts the totals
  // from before it. The score is that of the run itself.
  int silver = 0;
  int customers = 0;

  // The order of the blocks counts too, so two games are equal only if they saved the same blocks
  // in the same sequence.
  bool operator==(const Continued&) const = default;

  // Googletest finds this by argument-dependent lookup and uses it to print both games when they
  // differ.
  friend void PrintTo(const Continued& continued, std::ostream* out) {
    *out << fmt::format("score {}, silver {}, customers {}, blocks", continued.score,
                        continued.silver, continued.customers);
    for (const IngredientBoardDB& block : continued.board) {
      *out << fmt::format(" {}x{} at {},{}", block.size, static_cast<int>(block.ingredientType),
                          block.gridPos.x, block.gridPos.y);
    }
  }
};

// Measures a quit in mid-move against one made after everything was given. That only works if two
// runs of the same move are identical, so Open fixes the random seed and the orders at each start.
class QuitTest : public PlayTest {
 public:
  static constexpr int kReward = 5;
  /// Longer than a move and the hold of the order that it served.
  static constexpr float kAllGiven = 4;

  /// Every order is for one dish that a single A makes, and pays in silver.
  static void ServeOnA() {
    // Changes the shared level content in place, and Open applies it again after each start.
    for (DishDataSO& dish : SOContainer::Instance()->infinityLevel.dishs) {
      dish.IngredientMixs = {IngredientType::Ingredient1};
      dish.LstReward = {{CurrencyType::SilveCoin, kReward}};
    }
    // Sets both minimum and maximum to 1, in the first rank only.
    SOContainer::Instance()->infinityLevel.ranks.front().DishRate.minMaxQuantity = Vec2i(1);
  }

  static Continued Totals() {
    return {.silver = UserRecord().GetCurrency(CurrencyType::SilveCoin),
            .customers = UserRecord().UserGameDB().TotalCustomer};
  }

  /// Starts the game at home, alike each time.
  void Open() {
    // Seeded before the start, so that random choices made while starting repeat as well.
    device.entropy.Seed(1);
    StartAtHome();
    ServeOnA();
  }

  void OpenNewGame() {
    Open();
    // Without this the scene would continue the saved game.
    RunRecord().SetEndgame();
    OpenGameScene();
    Settle();
  }

  /// Plays `move` on `rows` in a new game, quits `framesAfterDrop` frames after the drop or, when
  /// there are none, once the game has had time for all the move gave, and continues the game.
  Continued QuitAfter(const std::vector<std::string_view>& rows, BoardMove move,
                      std::optional<int> framesAfterDrop) {
    OpenNewGame();
    // User totals carry over from run to run, so only the difference belongs to this move: 10
    // silver before and 15 after count as 5.
    const Continued before = Totals();
    SetBoard(rows);
    PlayMove(*this, move);
    // Zero is still a frame count and quits right at the drop; only nullopt waits for everything
    // to be given.
    framesAfterDrop ? Frames(*framesAfterDrop) : Wait(kAllGiven);
    const int felt = device.haptics.impacts;
    Stop();
    EXPECT_EQ(device.haptics.impacts, felt) << "pulses after the player has gone";

    Open();
    // Read at home, before the game scene opens, so it holds what was on record at the quit and
    // nothing the continued game adds.
    Continued after = Totals();
    after.silver -= before.silver;
    after.customers -= before.customers;
    OpenGameScene();
    // Stops at Handling instead of settling, so that the record is read before the continued game
    // plays on.
    EXPECT_TRUE(WaitUntil([] { return BoardController::BoardState() == BoardState::Handling; }));
    after.board = RunRecord().BoardDatas();
    after.score = RunRecord().CurrentScore();
    return after;
  }
};

TEST_F(QuitTest, AQuitInMidMoveSavesTheMoveDone) {
  struct Case {
    const char* what;
    std::vector<std::string_view> rows;
    BoardMove move;
  };
  // In the first case cc slides one column and nothing clears. In the second, c falls into column
  // 7 and completes the only row, which empties the board. In the third, c completes row 2 and the
  // two rows below it stay.
  const std::vector<Case> cases{
      {"a move that clears nothing", {"aa......", "bbb.cc.."}, {{4, 0}, 5}},
      {"a move that clears a row and serves", {"c.......", "aaaabbb."}, {{0, 1}, 7}},
      {"a move that serves and is soon done",
       {"c.......", "aaaabbb.", "dd.eeaaa", "ddd.eeee"},
       {{0, 3}, 7}},
  };
  for (const Case& each : cases) {
    // The reference run. Every quit frame below must lead to the same board, score, silver and
    // customers.
    const Continued done = QuitAfter(each.rows, each.move, std::nullopt);
    for (const int frames : {0, 1, 5, 20}) {
      SCOPED_TRACE(fmt::format("{}, quit {} frames after the drop", each.what, frames));
      EXPECT_EQ(QuitAfter(each.rows, each.move, frames), done);
    }
  }
}

TEST_F(QuitTest, AQuitWhileTheReviveIsOfferedKeepsTheOffer) {
  OpenNewGame();
  MakeLosingMove();
  Frames();
  Stop();

  Open();
  OpenGameScene();
  EXPECT_TRUE(WaitUntil([] { return IsPopupOpen(PopupType::RevivePopup); }));
  // The offer has not been answered, so the quit may neither end the game nor use up the revive.
  EXPECT_FALSE(RunRecord().IsEndGame() || RunRecord().WasRevive());
}

class BoardTargetingTest : public PowerTest {
 public:
  BoardTargetingTest() { StartPlayingAs(CharacterType::Celeste); }

  static std::array<int, 3> Stocks() {
    using enum BoosterType;
    std::array<int, 3> stocks{};
    std::ranges::transform(
        std::array{Overheat, GodSlice, Frozen}, stocks.begin(),
        [](BoosterType type) { return UserRecord().GetBooster(type).stockAmount; });
    return stocks;
  }
};

TEST_F(BoardTargetingTest, AReleaseWhosePressCameBeforeTheBoosterChoosesNothing) {
  SetBoard({"aa......", "bbb.c..."});
  // The first finger still holds a drag when a second one starts the booster.
  Down(ScreenPointOfCell({0, 0}));
  // Leaves the first finger over column 1, where its release would cut both a and b if it counted
  // as a choice.
  Move(ScreenPointOfCell({1, 4}));
  const Vec2 button = FindButton("btnBoosterGodSlice").value().center;
  Down(button, 1);
  Up(1);
  ASSERT_TRUE(WaitForBoardState(BoardState::HandleInteractCol));
  Wait(1);
  Up();
  Wait(1);
  EXPECT_EQ(BoardController::BoardState(), BoardState::HandleInteractCol);

  // Column 4 holds only the c. Its loss, with aa and bbb whole, shows that this pick chose the
  // column, and bbb starting at column 0 shows that the old drag was dropped.
  Pick({4, 0});
  FinishRuns();
  EXPECT_THAT((std::array{Row(1), Row(0)}), testing::ElementsAre("aa......", "bbb....."));
}

TEST_F(BoardTargetingTest, APressOnAButtonIsThatButtonsAndNoPick) {
  using enum BoosterType;
  for (const auto type : {Overheat, GodSlice}) {
    SCOPED_TRACE(EnumName(type));
    SetBoard({"aa......", "bbb.c..."});
    UseBooster(type);
    // Taken after the booster was started, so that only the button taps below can make a
    // difference.
    const auto stocks = Stocks();
    // Fills the gauge, so that a tap on the power button would have something to spend.
    Chef().AddPowerScore(Gauge().PowerScore);
    Wait(1);
    for (const char* button : {"btnBoosterOverheat", "btnBoosterGodSlice", "btnBoosterFrozen",
                               "btnUsePowerSkill", "PauseButton"}) {
      SCOPED_TRACE(button);
      Tap(button);
      // Pause is the one button here that has to work during targeting. The game must be resumed
      // before the board is checked and a target is picked.
      if (std::string_view(button) == "PauseButton") {
        EXPECT_EQ(GameplayController::GameState(), GameState::Pausing);
        Press("ResumeButton");
      }
      Wait(1);
      EXPECT_FALSE(IsAnyEffectShown());
      EXPECT_THAT((std::array{Row(1), Row(0)}), testing::ElementsAre("aa......", "bbb.c..."));
    }
    EXPECT_TRUE(Gauge().EnoughPower());
    EXPECT_EQ(Stocks(), stocks);

    // Row 1 for the flame, column 0 for the blade: two cells either way.
    Pick({0, 1});
    FinishRuns();
    EXPECT_EQ(Score(), 2);
    // Both boosters are tried in one game. Without the reset the second would end on a score of 4
    // and start with power already gathered.
    RunRecord().currentScore = 0;
    Gauge().ResetPower();
  }
}

}  // namespace
}  // namespace sous
