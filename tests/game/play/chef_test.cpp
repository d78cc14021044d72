/*
 * Drives the chef through a running game: fills the power gauge by points or cleared rows,
 * releases the skill, and reads pose, gauge, portals and board back. The static helpers look up
 * the live objects on each call, so a game has to be opened with StartPlayingAs first. Boards are
 * written top row first, while cells count their rows from the bottom. Leon's skill cuts blocks,
 * and Celeste's moves a picked one.
 */
#include "game/content/so_container.h"
#include "game/play/chef/character_execute_handler.h"
#include "game/play/chef/mystic_spoon_skill_executor.h"
#include "game/records/db_controller.h"
#include "support/power_test.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;
using enum CharacterPoseType;

class ChefTest : public PowerTest {
 public:
  static bool Shows(CharacterPoseType pose) {
    const CharacterType chef = UserRecord().CharacterMenu().currentCharacter;
    return Chef().skeletonGraphic->Pose() ==
           SOContainer::CharacterMenu().GetCharacterData(chef)->GetAnimPose(pose);
  }

  static bool ShowsHint() { return ShowsText("Tap your chef"); }

  static const Node& Portal() {
    return CharacterExecuteHandler::GetBoosterExecutor<MysticSpoonSkillExecutor>(
               CharacterSkillType::MysticSpoon)
        ->animSpinPort->GetNode();
  }

  /// Picks at the first moment, and returns where the portals opened.
  std::vector<Vec2> UseSpoonOn(Vec2i cell) {
    UseSkill();
    EXPECT_TRUE(WaitUntil(GameplayController::IsHandlerPickTurn));
    Pick(cell);
    std::vector<Vec2> portals;
    // The condition also samples: each poll notes an active portal whose place differs from the
    // last one noted. A portal that opens twice at one spot therefore counts once.
    EXPECT_TRUE(WaitUntil([&portals] {
      if (Portal().IsActive() && (portals.empty() || portals.back() != Portal().Position())) {
        portals.push_back(Portal().Position());
      }
      return !IsAnyExecuting();
    }));
    return portals;
  }
};

TEST_F(ChefTest, OnlyAFullGaugeLightsUpAndReleasesTheSkill) {
  StartPlayingAs(CharacterType::Celeste);
  struct Case {
    int score;
    const char* text;
    bool isFull;
  };
  for (const auto [score, text, isFull] : std::to_array<Case>(
           {{53, "53%", false}, {99, "99%", false}, {100, "100%", true}, {250, "100%", true}})) {
    // Adds just the difference to the wanted total: 53, then 46, 1 and 150. The text stops at 100%
    // while the score runs on to 250.
    Chef().AddPowerScore(score - Gauge().Score());
    EXPECT_EQ(Gauge().PowerText->GetText(), text);
    EXPECT_EQ(Gauge().gobjFullPowerEfx->IsActive(), isFull) << score;
    EXPECT_TRUE(Shows(isFull ? FullPower : Idle)) << score;
    if (!isFull) Tap("btnUsePowerSkill");
  }
  // The checks at the top of a round judge the tap before it, so the second round shows that the
  // tap made while pausing released nothing and cost no points.
  for (const GameState state : {GameState::Pausing, GameState::Playing}) {
    EXPECT_FALSE(IsAnyExecuting());
    EXPECT_EQ(Gauge().Score(), 250);
    GameplayController::Instance()->SetGameState(state);
    Tap("btnUsePowerSkill");
  }
  EXPECT_TRUE(IsAnyExecuting() && Shows(Idle));
  EXPECT_EQ(Gauge().PowerText->GetText(), "0%");
  EXPECT_THAT(device.analytics.Take(), Contains(Pair("UseCharacterSkill", "MysticSpoon")));
  Wait(1);
  EXPECT_TRUE(ShowsText("Mystic Spoon"));
}

TEST_F(ChefTest, RowsChargeTheGaugeWithoutTheirComboFactor) {
  StartPlayingAs(CharacterType::Celeste);
  SetBoard({"..ccaaa.", "abbbb...", "aa..AAAA"});
  // The three a cells land in row 1 and fill it; cc then drops into the gap of row 0 and fills
  // that. The second row scores double, 8 + 16 = 24, but charges the gauge with a plain 8.
  PlayMove(*this, {{4, 2}, 5});
  ASSERT_TRUE(WaitUntil([] { return Score() > 0; }));
  EXPECT_EQ(Score(), 8 + 2 * 8);
  EXPECT_EQ(Gauge().Score(), 8 + 8);
}

TEST_F(ChefTest, TheHintShowsAtTheFirstFullGaugeOfAnInstallationOnly) {
  StartPlayingAs(CharacterType::Celeste);
  for (const auto& [points, shown] : {std::pair(99, false), {1, true}, {1, false}}) {
    Chef().AddPowerScore(points);
    Wait(0.5f);
    EXPECT_EQ(ShowsHint(), shown);
  }
  StartPlayingAs(CharacterType::Celeste);
  Chef().AddPowerScore(Gauge().PowerScore);
  Wait(0.5f);
  EXPECT_FALSE(ShowsHint());
}

TEST_F(ChefTest, AFinishedDishIsShownOffBeforeThePoseThatSuitsTheGauge) {
  StartPlayingAs(CharacterType::Leon);
  for (const CharacterPoseType after : {Idle, FullPower}) {
    // With every ingredient in it, the row makes any dish.
    SetBoard({"aa......", "bb.....a", "abcdee.e"});
    PlayMove(*this, {{7, 1}, 6});
    ASSERT_TRUE(WaitUntil([] { return Shows(CompleteDish); }));
    Wait(1.2f);
    EXPECT_TRUE(Shows(CompleteDish));
    Wait(0.2f);
    EXPECT_TRUE(Shows(after));
    Settle();
    // Fills the gauge for the next round, which then has to end in FullPower instead of Idle.
    Chef().AddPowerScore(Gauge().PowerScore);
  }
}

TEST_F(ChefTest, TheKnifeClearsUpToThreeBlocksForNoScore) {
  StartPlayingAs(CharacterType::Leon);
  // Five blocks less three leave two; the second row has just two blocks, and both go.
  for (const auto& [row, left] : {std::pair("abc/*...", 2), {"aa.b....", 0}}) {
    SetBoard({row});
    UseSkill();
    const std::size_t before = Board().LstIngredients().size();
    // The count is compared at its first change, so the cut blocks have to vanish together.
    ASSERT_TRUE(WaitUntil([before] { return Board().LstIngredients().size() != before; }));
    EXPECT_EQ(Board().LstIngredients().size(), left);
    EXPECT_TRUE(IsAnyEffectShown());
    Wait(0.6f);
    EXPECT_EQ(Gauge().Score(), 0);
    EXPECT_FALSE(BoardController::IsTurnFreeze() || BoardController::IsTurnBoosterUsing());
    FinishRuns();
  }
  SetBoard({});
  UseSkill();
  FinishRuns();
}

TEST_F(ChefTest, TheSpoonMovesThePickedBlockIntoTheLowestGapThatFits) {
  StartPlayingAs(CharacterType::Celeste);
  // The one-cell gaps of row 0 are too narrow for cc, so it goes to columns 2 and 3 of row 1.
  SetBoard({"cc......", "dd...eee", "a.bbbb.a"});
  const Ref<Ingredient> block = Board().BlockAt({0, 2});
  const Vec2 start = block->Center();
  const std::vector<Vec2> portals = UseSpoonOn({1, 2});
  FinishRuns();
  EXPECT_THAT((std::array{Row(2), Row(1)}), ElementsAre("........", "ddcc.eee"));
  ASSERT_EQ(portals.size(), 2);
  EXPECT_NEAR(glm::distance(portals[0], start), 0, 1e-3);
  EXPECT_NEAR(glm::distance(portals[1], block->Center()), 0, 1e-3);
}

TEST_F(ChefTest, WithoutAGapTheSpoonPutsTheBlockBackWhereItStands) {
  StartPlayingAs(CharacterType::Celeste);
  // The gaps are one cell wide and the picked bb needs two. It returns to its own place, so a
  // single portal position is noted.
  SetBoard(std::vector<std::string_view>(Board().BoardSize().y, "aaa.bb.c"));
  EXPECT_EQ(UseSpoonOn({4, 3}).size(), 1);
  FinishRuns();
  EXPECT_EQ(Row(3), "aaa.bb.c");
  EXPECT_EQ(Board().BlockAt({4, 3})->holderSprite->LocalScale(), Vec2(1));
  EXPECT_THAT(device.log.lines, Contains(Field(&CapturedLog::Line::text, "no position")));
}

TEST_F(ChefTest, TheSpoonSettlesTheBoardAfterACutAndGivesWayToTheNext) {
  StartPlayingAs(CharacterType::Celeste);
  for (int round = 0; round < 2; ++round) {
    SetBoard({"cc......", "dddd...b", "a/aaee.e"});
    // The b fills column 6 of row 0, and the full row sets off the cut. The turn must already be
    // back when the skill's run ends.
    UseSpoonOn({7, 1});
    EXPECT_EQ(BoardController::BoardState(), BoardState::UserDrag);
    EXPECT_THAT(device.sound.TakePlayed(), Contains("booster_god_slice"));
    FinishRuns();
  }
}

}  // namespace
}  // namespace sous
