/*
 * Tests how board rows and orders are drawn at random, and how tutorial and saved boards are
 * turned into blocks. A test usually narrows the first rank's tables until few results are
 * possible, draws many samples and compares the distinct rows, as short text pictures, with the
 * full list of what may come out. The fixture starts the game first, because the draws read the
 * shared level settings and the stored score. Tests edit those settings in place, so the order of
 * edits and draws within a test matters. Logged warnings are checked as part of the result.
 */
#include "game/content/level/calculate_mapping.h"

#include <map>
#include <set>

#include "game/content/so_container.h"
#include "game/records/db_controller.h"
#include "support/game_test.h"

namespace sous {
namespace {

using enum IngredientType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Blocks = std::vector<IngredientSpawn>;

// Sets of results are compared exactly, so a possible row must not be missed by chance. At 2000
// draws, a row with a chance of 1 in 100 is missed about twice in a billion runs.
constexpr int kSamples = 2000;

class LevelTest : public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    Frames();
  }

  // Returns the live settings by reference, so a change made through it reaches the next draw.
  static InfinityLevel& Level() { return SOContainer::Instance()->infinityLevel; }
  static RankDataSO& FirstRank() { return Level().ranks.front(); }

  /// A row as text: each cell shows its ingredient's number, B for a booster or a dot.
  static std::string Picture(const Blocks& blocks, int row = 0) {
    // Cells count from 0 at the left: a block at x 1 with size 3 fills cells 1 to 3, as in
    // ".444....". Access goes through `at`, so a block that runs off the board throws and fails
    // the test instead of writing past the text.
    std::string cells(Level().boardSize.x, '.');
    for (const IngredientSpawn& block : blocks) {
      if (block.GridSpawn.y != row) continue;
      EXPECT_TRUE(block.SpriteIngredient);
      for (int x = block.GridSpawn.x; x < block.GridSpawn.x + block.Size; ++x) {
        EXPECT_EQ(cells.at(x), '.') << "Blocks overlap";
        // Takes the last character of the enumerator's name, so Ingredient4 becomes '4'. This
        // tells ingredients apart only while their names end in different digits.
        cells.at(x) =
            block.BlockType == BlockType::Booster ? 'B' : EnumName(block.IngredientType).back();
      }
    }
    return cells;
  }

  // The set drops repeats and sorts the rows, so expected lists must be in character order, where
  // a dot comes before the digits.
  static std::set<std::string> PossibleRows(int boosterOnBoard = 0) {
    std::set<std::string> rows;
    for (int sample = 0; sample < kSamples; ++sample) {
      rows.insert(Picture(CalculateMapping::GetIngredient(boosterOnBoard)));
    }
    return rows;
  }

  // Equal lower and upper bounds fix the number of draws and the budget of cells, and tables with
  // a single entry fix size and ingredient. What stays random is the order of the blocks and the
  // place of the gaps.
  static void ShapeRows(int draws, int budget, int size, IngredientType type = Ingredient1) {
    FirstRank().minMaxIngredient = {draws, draws};
    FirstRank().minMaxSize = {budget, budget};
    FirstRank().IngredientSizeRate.LstSizeRate = {{size, 1}};
    FirstRank().IngredientRate.LstRate = {{type, 1}};
  }
};

TEST_F(LevelTest, EveryShippedRankGivesRowsWithAGapAndOrdersThatCanBeCooked) {
  for (const RankDataSO& rank : Level().ranks) {
    SCOPED_TRACE(rank.rank);
    // The draws take no rank as argument and find it from the stored score, so setting a rank's
    // own threshold selects that rank.
    RunRecord().currentScore = rank.score;
    for (const std::string& row : PossibleRows()) {
      EXPECT_NE(row.find('.'), std::string::npos);
      // A row needs a gap, so that it does not arrive already full, and at least one block, so
      // that it is not blank.
      EXPECT_NE(row, "........");
    }
    EXPECT_THAT(CalculateMapping::GetOrderData().LstDish, testing::Not(IsEmpty()));
    for (const DishRate& entry : rank.DishRate.LstRate) {
      // An order must not ask for an ingredient that the same rank's rows cannot bring, so a
      // listed ingredient with weight 0 is not enough.
      for (const IngredientType needed : Level().GetDish(entry.DishType)->IngredientMixs) {
        EXPECT_THAT(rank.IngredientRate.LstRate,
                    testing::Contains(FieldsAre(needed, testing::Gt(0))));
        // The tutorial serves its first order with a row of these three.
        if (rank.score == 0) EXPECT_LE(needed, Ingredient3);
      }
    }
  }
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(LevelTest, ARowSpendsItsBudgetAndItsGapsFallAnywhere) {
  // One block of four on eight cells can start at x 0 to 4, which gives the five rows below.
  ShapeRows(0, 7, 4);  // No draws count as one.
  EXPECT_THAT(PossibleRows(),
              ElementsAre("....1111", "...1111.", "..1111..", ".1111...", "1111...."));

  // The budget of 7 is spent as 4 and then 3, leaving one gap before, between or after the blocks.
  // Two orders times three places make six arrangements, but touching blocks look alike here, so
  // four pictures remain.
  ShapeRows(5, 7, 4);  // The second block is cut to three cells, and may be shuffled to the front.
  EXPECT_THAT(PossibleRows(), ElementsAre(".1111111", "111.1111", "1111.111", "1111111."));

  // A budget of 20 exceeds the eight cells of the board, so the row comes out full and must not
  // run over the edge.
  ShapeRows(5, 20, 3);
  EXPECT_THAT(PossibleRows(), ElementsAre("11111111"));

  // Drawing None places no block, even though there is budget left.
  ShapeRows(5, 7, 1, None);
  EXPECT_THAT(PossibleRows(), ElementsAre("........"));

  // A budget of 0 is replaced by a random one of 2 to 4 cells. Blocks are one cell wide and nine
  // draws are allowed, so the number of blocks equals the budget that was picked.
  ShapeRows(9, 0, 1);
  std::set<std::size_t> widths;
  for (int sample = 0; sample < kSamples; ++sample)
    widths.insert(CalculateMapping::GetIngredient(0).size());
  EXPECT_THAT(widths, ElementsAre(2, 3, 4));
}

TEST_F(LevelTest, ABoosterTakesOneCellOfTheBudgetBelowItsLimitAndNeverInAStartRow) {
  ShapeRows(3, 1, 2);
  // The first value is the limit of boosters on the board, and the rates are percentages: Overheat
  // cannot come and Frozen is certain. With one booster on the board another still fits; with two,
  // the single cell goes to an ingredient.
  FirstRank().BoosterRate = {2, {{BoosterType::Overheat, 0}, {BoosterType::Frozen, 100}}};
  const Blocks row = CalculateMapping::GetIngredient(1);
  ASSERT_THAT(row, SizeIs(1));
  EXPECT_EQ(row[0].BoosterType, BoosterType::Frozen);
  EXPECT_EQ(row[0].SpriteIngredient.Name(), "boosters/frozen_block");
  EXPECT_EQ(CalculateMapping::GetIngredient(2).at(0).BlockType, BlockType::Ingredient);

  ShapeRows(5, 7, 4, Ingredient5);
  // The start table is filled before the first rank is shaped again, so rows of Ingredient5 prove
  // that start rows use their own table. The certain booster in the first rank must not show up
  // either.
  Level().startGame = FirstRank();
  ShapeRows(1, 1, 1);
  std::set<std::string> starts;
  for (int sample = 0; sample < kSamples; ++sample)
    starts.insert(Picture(CalculateMapping::GetStartIngredient()));
  // "555.5555" is absent, unlike in the rows of a rank: a start row keeps its blocks in the order
  // drawn, four cells and then three.
  EXPECT_THAT(starts, ElementsAre(".5555555", "5555.555", "5555555."));
}

TEST_F(LevelTest, DrawsFollowTheirWeightsAndAnEmptyTableGivesTheFirstKind) {
  RankDataSO rank;
  // Weights are relative to their sum, so size 3 should come up in 6 of 8 draws, or 0.75, and size
  // 2 not at all.
  rank.IngredientSizeRate.LstSizeRate = {{1, 2}, {2, 0}, {3, 6}};
  // Booster rates are shares of 100 instead. Here 10 and 30 leave 60 draws in 100 without a
  // booster, which is why the map's key is optional.
  rank.BoosterRate = {1, {{BoosterType::GodSlice, 10}, {BoosterType::Frozen, 30}}};
  std::map<int, double> sizes;
  std::map<std::optional<BoosterType>, double> boosters;
  for (int sample = 0; sample < kSamples; ++sample) {
    sizes[CalculateMapping::RandomIngredientSize(rank)] += 1.0 / kSamples;
    boosters[rank.BoosterRate.GetRandomBooster(0)] += 1.0 / kSamples;
  }
  // The tolerance is about five standard deviations for 2000 samples, wide enough that chance
  // hardly ever fails the test.
  EXPECT_NEAR(sizes[3], 0.75, 0.05);
  EXPECT_EQ(sizes[2], 0);
  EXPECT_NEAR(boosters[BoosterType::GodSlice], 0.1, 0.05);
  EXPECT_NEAR(boosters[BoosterType::Frozen], 0.3, 0.05);

  EXPECT_EQ(CalculateMapping::RandomDishType({}), DishType::Dish1);
  EXPECT_EQ(CalculateMapping::RandomIngredientSize({}), 1);
  EXPECT_EQ(CalculateMapping::RandomIngredientType({}), Ingredient1);
  EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid data", "Invalid data", "Invalid data"));
}

TEST_F(LevelTest, RemoteThresholdsCountOnlyWhenThereIsOneForEveryRank) {
  // Three ranks starting at 0, 100 and 200 make the cases below easy to follow.
  Level().ranks.resize(3);
  Level().ranks[1].score = 100;
  Level().ranks[2].score = 200;
  RemoteRecord().activeGameConfig.firebaseGameConfigType = FirebaseGameConfigType::Config_1;
  // `rank` and `threshold` are what remote scores may change; `ownRank` follows the level's own
  // thresholds whatever the remote list says.
  struct Case {
    std::vector<int> remote;
    int score, rank, threshold, ownRank;
  };
  // With {0, 10, 20}, a score of 10 reaches rank 2, though by its own thresholds the level is
  // still at rank 1. A surplus fourth threshold is ignored, while a list of two is too short and
  // is dropped whole. With {500, 600, 700}, a score of 150 lies below the first entry, so the
  // level's own thresholds decide and give rank 2.
  const Case cases[] = {
      {{}, 99, 1, 0, 1},
      {{}, 100, 2, 100, 2},
      {{}, 9999, 3, 200, 3},
      {{0, 10, 20}, 10, 2, 10, 1},
      {{0, 10, 20, 30}, 50, 3, 20, 1},
      {{0, 10}, 50, 1, 0, 1},
      {{500, 600, 700}, 150, 2, 100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.remote) + std::to_string(c.score));
    RemoteRecord().firebaseGameConfig.ListScore = c.remote;
    EXPECT_EQ(Level().GetCurrentRankData(c.score)->rank, c.rank);
    EXPECT_EQ(Level().GetCurrentRankDataScore(c.score), c.threshold);
    EXPECT_EQ(Level().GetCurrentRankLv(c.score), c.ownRank);
  }

  // A score below the first threshold has no rank, yet a row must still be drawn so that play can
  // go on.
  EXPECT_FALSE(Level().GetCurrentRankData(-1));
  RunRecord().currentScore = -1;
  EXPECT_THAT(CalculateMapping::GetIngredient(0), testing::Not(IsEmpty()));
}

TEST_F(LevelTest, ANearlyEmptyBoardAlwaysGetsARow) {
  const auto pushes = [](RowTurnDataSO table) {
    FirstRank().RowTurnData = table;
    std::vector<int> counts;
    for (const int rows : {0, 1, 2, 3})
      counts.push_back(CalculateMapping::GetAmountRowWillAdd(rows));
    return counts;
  };
  // Boards with 0 and 1 rows share the first value; 2 and 3 rows take the second and third. A
  // first value of 0 is raised to 1, so the board cannot run dry.
  EXPECT_THAT(pushes({3, 2, 1}), ElementsAre(3, 3, 2, 1));
  EXPECT_THAT(pushes({0, 0, 0}), ElementsAre(1, 1, 0, 0));
}

TEST_F(LevelTest, AnOrderSumsItsRewardsAndEndsWhenNoDishIsLeftToDraw) {
  using enum CurrencyType;
  using enum DishType;
  Level().dishs = {{Dish1, {Ingredient1}, {{GoldCoin, 1}, {SilveCoin, 5}}},
                   {Dish2, {Ingredient2}, {{SilveCoin, 7}}}};
  const auto order = [](int duplicateLimit, std::vector<DishRate> rates) {
    // Three dishes are asked for at 10 each. The waiting time of 30 follows the number asked for,
    // so it stays the same when the order comes out shorter. With a limit of 2, Dish1 comes twice
    // and Dish2 once: gold is 1 + 1 = 2 and silver is 5 + 5 + 7 = 17.
    FirstRank().DishRate = {{3, 3}, duplicateLimit, 10, std::move(rates)};
    const OrderData drawn = CalculateMapping::GetOrderData();
    EXPECT_EQ(drawn.TimeWaiting, 30);
    return drawn;
  };

  // The second dish is next to impossible, until it is the only one left.
  EXPECT_THAT(order(2, {{Dish1, 1}, {Dish2, 1e-20f}}).LstReward,
              ElementsAre(RewardData{GoldCoin, 2}, RewardData{SilveCoin, 17}));
  // Both dishes are used up after one draw each, so the third draw finds nothing and the order
  // ends with two.
  EXPECT_THAT(order(1, {{Dish1, 1}, {Dish2, 1}}).LstDish, SizeIs(2));
  // A limit of 0 still lets a dish come once, and a weight of 0 keeps Dish2 out even when nothing
  // else is left.
  EXPECT_THAT(order(0, {{Dish1, 1}, {Dish2, 0}}).LstDish, SizeIs(1));
  // Dish3 is not in the list of dishes set above, so it cannot be ordered.
  EXPECT_THAT(order(1, {{Dish3, 1}}).LstDish, IsEmpty());
  EXPECT_THAT(TakeWarnings(), ElementsAre("Mismatch data", "Mismatch data", "Mismatch data"));
}

TEST_F(LevelTest, TheTutorialLayoutsAreFixed) {
  const auto layout = [](int level) {
    const Blocks blocks = CalculateMapping::GetTutorialIngredient(level);
    // Rows are printed from number 2 down to 0.
    return Picture(blocks, 2) + " " + Picture(blocks, 1) + " " + Picture(blocks, 0);
  };
  EXPECT_EQ(layout(1), "........ .3312222 ..111333");
  EXPECT_EQ(layout(2), "11.3333. 3.33.222 1111...3");
  EXPECT_EQ(layout(3), "..33111. 12222... 11..1111");
  EXPECT_THAT(CalculateMapping::GetTutorialIngredient(4), IsEmpty());
}

TEST_F(LevelTest, ASavedBoardComesBackInTheCurrentSkinWithoutItsUnknownBlocks) {
  UserRecord().recipeMenu.currentSkin = RecipeSkinType::RecipeSkin_2;
  const Blocks blocks = CalculateMapping::ConverntIngredient(
      {{BlockType::Ingredient, Ingredient4, {1, 2}, 3},
       {BlockType::Booster, BoosterType::GodSlice, {6, 2}, 1}});
  EXPECT_EQ(Picture(blocks, 2), ".444..B.");
  EXPECT_EQ(blocks.at(0).SpriteIngredient.Name(), "food/sushi/block_4_3");
  EXPECT_EQ(blocks.at(1).BoosterType, BoosterType::GodSlice);

  // Every entry has one value outside its range: the block type, the ingredient, a size outside 1
  // to 4, a booster that is no concrete kind, or a booster wider than one cell.
  const IngredientBoardDB unknown[] = {
      {static_cast<BlockType>(2), Ingredient1, {}, 1},
      {BlockType::Ingredient, None, {}, 1},
      {BlockType::Ingredient, static_cast<IngredientType>(6), {}, 1},
      {BlockType::Ingredient, Ingredient1, {}, 0},
      {BlockType::Ingredient, Ingredient1, {}, 5},
      {BlockType::Booster, BoosterType::RandomBooster, {}, 1},
      {BlockType::Booster, static_cast<BoosterType>(4), {}, 1},
      {BlockType::Booster, BoosterType::Frozen, {}, 2},
  };
  for (const IngredientBoardDB& entry : unknown) {
    // Entries are converted one at a time, so that a warning can be matched to its entry.
    EXPECT_THAT(CalculateMapping::ConverntIngredient({entry}), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid Param"));
  }
}

}  // namespace
}  // namespace sous
