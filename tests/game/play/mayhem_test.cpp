/*
 * Plays 900 seeded random actions on boards full of booster blocks, and checks the board after
 * each action that leaves the turn with the player. Act does one thing that fits the moment, a
 * random number of frames passes, and PlayOut brings the last run to an end. One seed feeds both
 * the app and the dice and also picks the character: odd seeds play Leon, even ones Celeste.
 */
#include <cstdint>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"
#include "support/power_test.h"

namespace sous {
namespace {

constexpr int kActions = 900;
/// In seconds: far longer than any chain of cuts takes.
constexpr double kLongestWait = 60;

/// Boards thick with booster blocks, and a player who presses anything at any moment.
class MayhemTest : public PowerTest, public testing::WithParamInterface<std::uint64_t> {
 public:
  MayhemTest() : PowerTest({.seed = GetParam()}) {
    StartPlayingAs(GetParam() % 2 == 0 ? CharacterType::Celeste : CharacterType::Leon);
    // Changes every rank, so the rates hold whichever one is in force.
    for (RankDataSO& rank : SOContainer::Instance()->infinityLevel.ranks) {
      rank.BoosterRate = {
          .limitOnBoard = 99,
          .boosteRates = {
              {BoosterType::Overheat, 10}, {BoosterType::GodSlice, 60}, {BoosterType::Frozen, 25}}};
    }
  }

  static bool IsPaused() { return GameplayController::GameState() == GameState::Pausing; }

  void Act() {
    const Vec2i size = Board().BoardSize();
    // A roll whose branch needs the player's turn falls through to a random pick at other times:
    // 18 sets a new board during a turn, but picks a cell in the middle of a cut.
    const int roll = dice.Range(0, 100);
    if (IsLost()) {
      PlayOn();
    } else if (IsPaused()) {
      if (FindButton("ResumeButton")) Tap("ResumeButton");
    } else if (roll < 5) {
      Tap("PauseButton");
    } else if (roll < 13) {
      const auto type = static_cast<BoosterType>(dice.RangeInclusive(1, 3));
      // Stocks the booster first, so that there is one to use.
      UserRecord().AddBooster(type, 1);
      UseBooster(type);
    } else if (roll < 17) {
      UseSkill();
    } else if (roll < 20 && GameplayController::IsUserTurn()) {
      SetBoard(std::vector<std::string_view>(size.y, "a/bb.*c."));
    } else if (roll < 60 && GameplayController::IsUserTurn()) {
      PlayMove(*this, BestMove());
    } else {
      Pick({dice.Range(0, size.x), dice.Range(0, size.y / 2)});
    }
  }

  void PlayOn() {
    EXPECT_EQ(BoardController::BoardState(), BoardState::Handling);
    if (RunRecord().IsEndGame()) {
      OpenGameScene();
      Settle();
    } else {
      WatchReviveAd();
    }
  }

  /// Makes whatever pick is due, until the board is at rest.
  void PlayOut() {
    const auto needsPlayer = [] {
      return GameplayController::IsHandlerInteractTurn() ||
             GameplayController::IsHandlerPickTurn() || !IsAnyExecuting();
    };
    Wait(1);
    if (IsPaused()) Tap("ResumeButton");
    Wait(1);
    ASSERT_TRUE(WaitUntil(needsPlayer));
    // The wait ends either at a pick that is due or with nothing running; only the first case
    // needs a block.
    if (IsAnyExecuting()) Pick(Board().LstIngredients().front()->GridPos());
    FinishRuns();
  }

  Random dice{GetParam()};
};

TEST_P(MayhemTest, TheBoardAlwaysComesBackSound) {
  double lastTurn = Time().elapsed;
  for (int action = 0; action < kActions; ++action) {
    Act();
    Frames(dice.Range(1, 45));
    // The board is in flux during a cut, so faults are sought only at rest. Each such moment also
    // restarts the 60 seconds after which the game counts as stuck.
    if (BoardController::BoardState() == BoardState::UserDrag) {
      ASSERT_EQ(FindBoardFault(*this), std::nullopt) << "after action " << action;
      lastTurn = Time().elapsed;
    }
    ASSERT_LT(Time().elapsed - lastTurn, kLongestWait)
        << "stuck in " << EnumName(BoardController::BoardState());
  }
  PlayOut();
}

// The end of the range is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, MayhemTest, testing::Range<std::uint64_t>(1, 5));

}  // namespace
}  // namespace sous
