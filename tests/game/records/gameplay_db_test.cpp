/*
 * Drives the record of a running game through its steps and checks both what it holds and when it
 * writes. Booster allowances come from the remote record's limit, which is read when a new game is
 * reset. The last test instead loads hand-written saves and checks how a freeze is read back.
 */
#include "game/records/gameplay_db.h"

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "support/records_test.h"

namespace sous {
namespace {

class GameplayDBTest : public RecordsTest {
 protected:
  bool Saves(const std::function<void()>& operation) {
    return Writes(DBKey::GAMEPLAY_DB, operation);
  }

  GameplayDB& run = RunRecord();
};

TEST_F(GameplayDBTest, EveryStepIsSavedAndANewGameForgetsTheOldOne) {
  const IngredientBoardDB block(BlockType::Ingredient, IngredientType::Ingredient1, {0, 0}, 2);
  EXPECT_TRUE(Saves([&] { run.SaveBoard(std::array{block, block}); }));
  // A board save replaces the one before, so one block is left, not three.
  EXPECT_TRUE(Saves([&] { run.SaveBoard(std::array{block}); }));
  EXPECT_TRUE(Saves([&] { run.AddCurrentScore(INT_MAX); }));
  // The score already stands at INT_MAX, so this addition must stop there instead of overflowing.
  // It is written all the same.
  EXPECT_TRUE(Saves([&] { run.AddCurrentScore(10); }));
  EXPECT_TRUE(Saves([&] { run.SetRevived(); }));
  EXPECT_TRUE(Saves([&] { run.SpenUseBooster(BoosterType::Frozen); }));
  // RandomBooster has no allowance of its own here, so spending it writes nothing.
  EXPECT_FALSE(Saves([&] { run.SpenUseBooster(BoosterType::RandomBooster); }));
  EXPECT_TRUE(Saves([&] { run.SetEndgame(); }));
  EXPECT_THAT(run.BoardDatas(), testing::ElementsAre(block));
  EXPECT_EQ(run.CurrentScore(), INT_MAX);

  run.ResetForNewGameplay();
  EXPECT_EQ(
      Stored(DBKey::GAMEPLAY_DB),
      R"({"endGame":false,"wasRevive":false,"currentScore":0,"overheatCanUse":3,)"
      R"("godSlicewCanUse":3,"frozenCanUse":3,"boardDatas":[],"turnFreeze":0,"isFreeze":false})");
}

TEST_F(GameplayDBTest, AnAllowanceRunsOutUnlessThereIsNoLimit) {
  constexpr int kUnlimited = GameplayDB::kUnlimitedUses;
  const std::array<int, 3> cases[] = {
      // The limit, what is left of it after two uses, and what is left of another booster's.
      {3, 1, 3},
      {2, 0, 2},
      {1, 0, 1},
      {0, kUnlimited, kUnlimited},
      {INT_MIN, kUnlimited, kUnlimited}};
  for (const auto& [limit, left, other] : cases) {
    // The limit has to be set before the reset, which copies it into the three allowances.
    RemoteRecord().LimitBoosterUsed = limit;
    run.ResetForNewGameplay();
    // Two uses against a limit of 1 must end at 0, not -1. A limit of zero or less gives
    // kUnlimited, which spending leaves as it is.
    run.SpenUseBooster(BoosterType::GodSlice);
    run.SpenUseBooster(BoosterType::GodSlice);
    EXPECT_EQ(run.GodSlicewCanUse(), left) << limit;
    EXPECT_EQ(run.OverheatCanUse(), other) << limit;
    EXPECT_EQ(run.FrozenCanUse(), other) << limit;
  }
}

TEST_F(GameplayDBTest, ASaveHoldsNoMoreMovesBackThanAFreezeCan) {
  constexpr std::nullopt_t kNoFreeze = std::nullopt;
  // A freeze is read back when turnFreeze is above 0 or isFreeze is true, and its moves are held
  // to the range 0 to 2: 2147483647 becomes 2, and -3 with isFreeze becomes 0.
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {R"({"endGame":false,"boardDatas":[]})", kNoFreeze},
      {R"({"endGame":false,"boardDatas":[],"turnFreeze":-3})", kNoFreeze},
      {R"({"endGame":false,"boardDatas":[],"turnFreeze":1})", 1},
      {R"({"endGame":false,"boardDatas":[],"turnFreeze":2})", 2},
      {R"({"endGame":false,"boardDatas":[],"turnFreeze":2147483647})", 2},
      // A freeze that has held its moves back ends with the next move.
      {R"({"endGame":false,"boardDatas":[],"turnFreeze":0,"isFreeze":true})", 0},
      {R"({"endGame":false,"boardDatas":[],"turnFreeze":-3,"isFreeze":true})", 0},
      {R"({"endGame":false,"boardDatas":[],"turnFreeze":0,"isFreeze":false})", kNoFreeze},
      {R"({"endGame":false,"boardDatas":[],"turnFreeze":2,"isFreeze":false})", 2},
  };
  for (const auto& [text, moves] : cases) {
    RestartWith(DBKey::GAMEPLAY_DB, std::string(text));
    // The record is fetched again because `run` was bound before the restart.
    EXPECT_EQ(RunRecord().FrozenMoves(), moves) << text;
  }
}

}  // namespace
}  // namespace sous
