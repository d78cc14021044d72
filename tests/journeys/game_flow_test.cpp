/*
 * Plays games through buttons and board moves and checks how each one ends: by the revive offer,
 * an advertisement, a break, the lose popup, a replay or the way home. Results are read from the
 * stored records, the logged events and the buttons on screen. The score history starts with a
 * single 0 and gains an entry when a game ends, so its length shows whether an ending was counted
 * once, twice or not at all.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/records/db_controller.h"
#include "game/ui/popups/popup_registries.h"
#include "support/play_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Condition = HouseAdvertising::Condition;

class GameFlowTest : public PlayTest {
 public:
  GameFlowTest() { StartPlaying(); }

  // Returns a copy, so a history read earlier does not change as the game goes on.
  static auto History() { return UserRecord().ScoreHistoryDB().ListTotalScore; }

  static bool IsClosed(PopupType type) {
    return GameplayPopupHandler::Instance()->GetPopupWithType(type)->IsClosed();
  }

  void PlayBestMove() {
    PlayMove(*this, BestMove());
    Settle();
  }

  /// The values logged under that name so far.
  std::vector<std::string> Logged(std::string_view event) {
    // Adds the newly recorded events to the fixture's own list, so that asking for one name does
    // not lose the events of another.
    std::ranges::copy(device.analytics.Take(), std::back_inserter(events));
    std::vector<std::string> values;
    for (const auto& [name, value] : events) {
      if (name == event) values.push_back(value);
    }
    return values;
  }

 private:
  std::vector<RecordedAnalytics::NameAndValue> events;
};

TEST_F(GameFlowTest, AWholeGameIsPlayedLeftContinuedAndLostByPointerAlone) {
  // With breaks off, the lose popup follows the revive offer directly.
  RemoteRecord().adBreakConfig.adBreakType = AdBreakType::None;
  for (int move = 0; move < 12; ++move) ASSERT_NO_FATAL_FAILURE(PlayBestMove());
  const int scoreOnLeaving = RunRecord().CurrentScore();
  const auto boardOnLeaving = RunRecord().BoardDatas();
  ASSERT_GT(scoreOnLeaving, 0);
  Press("PauseButton");
  Press("BackHomeButton");
  ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));

  Restart();
  ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));
  OpenGameScene();
  // The board is compared while it still handles the start, because a continued game goes on to
  // push up a row.
  ASSERT_TRUE(WaitUntil([] { return BoardController::BoardState() == BoardState::Handling; }));
  EXPECT_EQ(RunRecord().BoardDatas(), boardOnLeaving);
  EXPECT_EQ(RunRecord().CurrentScore(), scoreOnLeaving);
  Settle();

  while (!IsLost() && !HasFailure()) PlayBestMove();
  const int score = RunRecord().CurrentScore();
  ASSERT_TRUE(WaitForButton("HomeButton")) << "the revive offer runs out by itself";
  EXPECT_TRUE(ShowsText("New Best Score: " + std::to_string(score)));
  EXPECT_THAT(History(), ElementsAre(0, score));

  Press("ReplayButton");
  ASSERT_TRUE(WaitForTurn());
  EXPECT_LT(RunRecord().CurrentScore(), score);
  EXPECT_THAT(History(), ElementsAre(0, score));
  EXPECT_THAT(Logged("BestScore"), ElementsAre(std::to_string(score)));
  EXPECT_THAT(Logged("Replay"), ElementsAre("1"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(GameFlowTest, AnAdvertisementRevivesOnceHoweverLateItIsAskedFor) {
  LoseGame();
  // Leaves the offer open for a long while before accepting it. The revive must count even though
  // the advertisement then takes further time.
  Wait(4.9f);
  Tap("AdReviveButton");
  Press("CloseAdButton");
  ASSERT_TRUE(WaitForTurn());
  // A revived game has not ended, so it adds nothing to the history.
  EXPECT_THAT(History(), ElementsAre(0));

  LoseGame();
  // The second loss brings the lose popup without another revive: ReviveResult is logged once,
  // LevelEnd for both losses.
  ASSERT_TRUE(WaitForButton("HomeButton"));
  EXPECT_THAT(Logged("ReviveResult"), ElementsAre("Succeed"));
  EXPECT_THAT(Logged("LevelEnd"), SizeIs(2));
  EXPECT_THAT(History(), ElementsAre(0, RunRecord().CurrentScore()));
}

TEST_F(GameFlowTest, TheGameEndsOnceWhenTheAdvertisementFailsOrIsDeclinedMeanwhile) {
  // Sets a best score that these short games are expected to stay under, so the popup shows 5000
  // and not a new best.
  UserRecord().UpdateScoreData(5000);
  for (const Condition condition : {Condition::Fail, Condition::Ok}) {
    const std::size_t games = History().size();
    device.ads.condition = condition;
    LoseGame();
    Press("AdReviveButton");
    if (condition == Condition::Ok) {
      // Declines while the advertisement is under way, then closes it as watched. The late success
      // must not revive the game, and the result is logged as "Failed".
      Tap("NoThankButton");
      Press("CloseAdButton");
    }
    ASSERT_TRUE(WaitForButton("HomeButton"));
    // Gives a late callback time to arrive. A second ending would add another entry to the
    // history.
    Wait(6);
    EXPECT_TRUE(IsLost() && RunRecord().IsEndGame() && ShowsText("Best Score: 5000"));
    EXPECT_EQ(History().size(), games + 1);
    Press("ReplayButton");
    ASSERT_TRUE(WaitForTurn());
  }
  EXPECT_THAT(Logged("ReviveResult"), ElementsAre("Failed", "Failed"));
}

TEST_F(GameFlowTest, ABreakComesBeforeTheLosePopupWhetherWatchedSkippedOrFailed) {
  // Enough for the one skip below, which is logged with the value 60.
  UserRecord().AddCurrency(CurrencyType::GoldCoin, 60);
  for (const std::string_view way : {"watched", "skipped", "failed"}) {
    SCOPED_TRACE(way);
    // The setting is not put back, so this way has to come last.
    if (way == "failed") device.ads.condition = Condition::Fail;
    LoseGame();
    RemoteRecord().adBreakConfig.adBreakType = AdBreakType::TotalGame;
    // Raises the count to its limit, so a break is due when the offer is declined. It is set anew
    // in each round.
    RemoteRecord().AdTotalGame = RemoteRecord().adBreakConfig.AdBreakTime;
    Press("NoThankButton");
    ASSERT_TRUE(WaitForButton("ContinueButton"));
    EXPECT_TRUE(IsClosed(PopupType::LosePopup));
    // In the failed case Continue leads straight on to the lose popup, as there is no
    // advertisement to close.
    Tap(way == "skipped" ? "SkipAdButton" : "ContinueButton");
    if (way == "watched") Press("CloseAdButton");
    Press("ReplayButton");
    ASSERT_TRUE(WaitForTurn());
  }
  EXPECT_THAT(Logged("AdBreak"), SizeIs(3));
  EXPECT_THAT(Logged("SkipAdBreakByGold"), ElementsAre("60"));
  EXPECT_THAT(Logged("LevelEndScreen"), SizeIs(3));
}

TEST_F(GameFlowTest, ALossBehindThePausePopupStaysALoss) {
  // Pauses before the loss has come through, so the revive offer has to appear over the pause
  // popup.
  MakeLosingMove();
  Tap("PauseButton");
  ASSERT_EQ(GameplayController::GameState(), GameState::Pausing);
  Press("NoThankButton");
  Press("HomeButton");
  Wait(0.4f);
  // A covered popup normally comes back when the one above it closes; after a loss the pause popup
  // must not.
  EXPECT_TRUE(IsLost() && IsClosed(PopupType::PausePopup));
}

TEST_F(GameFlowTest, ALossOnTheWayHomeWaitsForThePlayerToComeBack) {
  // A game that was already revived gets no second offer, so its loss leads directly to the
  // ending.
  RunRecord().SetRevived();
  MakeLosingMove();
  GameplayController::Instance()->OnBackHomeScene();
  // The loss must be reached before the scene changes, otherwise the case under test would not
  // occur.
  ASSERT_TRUE(WaitUntil(IsLost, 0.5f));
  ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));
  // Nothing is recorded while the player is leaving: the ending and its history entry follow when
  // the game scene is opened again.
  EXPECT_FALSE(RunRecord().IsEndGame());
  EXPECT_THAT(Logged("LevelEnd"), IsEmpty());

  OpenGameScene();
  ASSERT_TRUE(WaitForButton("HomeButton"));
  EXPECT_THAT(History(), ElementsAre(0, RunRecord().CurrentScore()));
}

TEST_F(GameFlowTest, PauseResumesAtOnceFlipsSwitchesAndReplays) {
  Tap("PauseButton");
  Tap("ResumeButton");
  ASSERT_TRUE(WaitForTurn()) << "resume works while the popup is still coming in";

  Press("PauseButton");
  Press("MusicSwitchButton");
  Press("VibrationSwitchButton");
  // Sound was not pressed and must stay on, which shows that the switches work independently.
  EXPECT_TRUE(SettingsRecord().Sound && !SettingsRecord().Music && !SettingsRecord().Vibration);
  // Makes the abandoned score easy to tell: the next game must start below 900, and no such entry
  // may appear in the history.
  RunRecord().AddCurrentScore(900);
  Press("ReplayButton");
  ASSERT_TRUE(WaitForTurn());
  EXPECT_LT(RunRecord().CurrentScore(), 900);
  EXPECT_THAT(History(), ElementsAre(0)) << "a game that is given up is no entry";
}

}  // namespace
}  // namespace sous
