/*
 * Plays the game's deeds through the static calls of QuestHandler, DBMappingMain and
 * ScoreHistoryHandler and checks which quests open, what a claim pays and what reaches the stored
 * player record. A test writes its quest table first, because the table is read when the home
 * scene is loaded; SettleAtHome then waits until the start-up has filled the quest lists. Deeds
 * add to counters in the player record, quests compare these with their targets, and EndGame runs
 * the unlock check that closes a game. Days pass by setting the device clock by hand.
 */
#include "game/progress/quest_handler.h"

#include <chrono>
#include <functional>
#include <map>
#include <set>

#include <fmt/core.h>

#include "game/common/calendar.h"
#include "game/common/event_dispatcher.h"
#include "game/progress/db_mapping_main.h"
#include "game/progress/progress_test.h"
#include "game/progress/score_history_handler.h"
#include "support/far_clocks.h"

namespace sous {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr QuestType kDaily = QuestType::DailyQuest;
constexpr QuestType kAchievement = QuestType::AchievementQuest;

using QuestTest = ProgressTest;

// The total grows by one per call, while the argument is the running count within one game.
// Serve(1) twice therefore makes a total of 2 but never two guests in one game.
void Serve(int inThisGame) {
  QuestHandler::AddTotalCustomer();
  QuestHandler::CheckCustomerInGameQuests(inThisGame);
}

void UseBooster() { DBMappingMain::SpendBooster(BoosterType::Frozen, 1); }

// Claimable gives daily ids before achievements, so the expected lists start with the day_ ids. A
// daily quest that is missing from a case, such as day_UseCharacterSkill, has to stay locked
// although its row is in the table.
TEST_F(QuestTest, EachDeedUnlocksTheQuestsOfItsKindAtTheirTargetAndNoOthers) {
  // Every kind has a daily quest and an achievement of target 2, and three counters start at 1.
  std::string table = "one_game,Serve,DailyQuest,FixedQuest,TotalCustomer,OneGame,1,2,\n";
  // The name of each kind serves both as the id and as the item type, so an id in the expected
  // lists says which kind has opened.
  for (int number = 0; number < kEnumCount<QuestItemType>; ++number) {
    table += fmt::format(
        "day_{0},Buy a skin,DailyQuest,FixedQuest,{0},Total,1,2,\n"
        "{0},Buy a skin,AchievementQuest,None,{0},Total,1,2,\n",
        EnumName(static_cast<QuestItemType>(number)));
  }
  // A target of 0 is met by a count of 0. If this row or the next were judged like the others, it
  // would be claimable from the start and the first IsEmpty check would fail.
  table += "not_for_skins,Buy a Skin,AchievementQuest,None,PurchaseItem,Total,1,0,\n";
  table += "dropped,Play,None,FixedQuest,TotalGame,Total,1,0,\n";
  UseTable(table);

  struct Case {
    /// Is told how often it has been done, this time included.
    std::function<void(int)> deed;
    // Deeds needed to reach target 2. It is 1 for the counters that start at 1, and also for the
    // recipe switch, which opens its quest at the first deed.
    int times;
    Ids unlocks;
  };
  // UpdateGameScore takes the running number itself as the score, so the second call scores 2 and
  // meets the target. AddComboX(3) counts as one combo whatever its argument, hence two calls.
  const Case cases[] = {
      {ScoreHistoryHandler::UpdateGameScore, 2, {"day_BestScore", "BestScore"}},
      {Serve, 2, {"one_game", "TotalCustomer"}},
      {[](int) { Serve(1); }, 2, {"TotalCustomer"}},
      {[](int) { QuestHandler::AddComboX(3); }, 2, {"day_TotalCombo", "TotalCombo"}},
      {[](int) { QuestHandler::AddTotalGame(); }, 2, {"day_TotalGame", "TotalGame"}},
      {[](int) { UseBooster(); }, 2, {"day_UseBooster", "UseBooster"}},
      {[](int) { QuestHandler::AddTotalUseSkill(); }, 2, {"UseCharacterSkill"}},
      {[](int) { QuestHandler::SwitchRecipe(); }, 1, {"UseRecipe"}},
      {[](int) { DBMappingMain::UnlockCharacter(CharacterType::Leon); }, 1, {"UnlockCharacter"}},
      {[](int) { DBMappingMain::UnlockRecipeSkin(RecipeSkinType::RecipeSkin_2); },
       1,
       {"UnlockRecipe"}},
      {[](int) { QuestHandler::UnlockCharacterSkin(); }, 2, {"PurchaseItem"}},
      {[](int) { QuestHandler::AddTotalWatchRewardAd(); }, 2, {"day_WatchAd", "WatchAd"}},
      {[](int) { QuestHandler::AddTotalQuestCompleted(); }, 2, {"CompleteQuest"}},
      {[](int) { QuestHandler::AddTotalExchangeCurrency(); }, 2, {"day_ExchangeCurrency"}},
      {[this](int) {
         PassDays(1);
         SettleAtHome();
       },
       1,
       {"Login"}},
  };
  for (const auto& [deed, times, unlocks] : cases) {
    SCOPED_TRACE(unlocks.front());
    // An empty record drops the counts and claims of the case before; the home scene must be
    // loaded after it so that the quests are built on the new record.
    DBController::Instance()->SetUSER_DB({});
    SettleAtHome();
    for (int done = 1; done <= times; ++done) {
      // Checked before each deed, so a quest that opens one deed too early fails here.
      EXPECT_THAT(Claimable(), IsEmpty());
      deed(done);
      EndGame();
    }
    // Reads the store and not the memory, so the unlocks must have been written by the end of the
    // game.
    EXPECT_EQ(Claimable(Saved()), unlocks);
  }
}

// The score of 100 and one combo fall on the first day, a second combo on the next. The
// achievements see 100 and 2, while the daily quests of the second day see no score and one combo
// of two.
TEST_F(QuestTest, YesterdaysProgressCountsForAchievementsOnly) {
  UseTable(
      "day_score,,DailyQuest,FixedQuest,BestScore,Total,1,100,\n"
      "day_combo,,DailyQuest,FixedQuest,TotalCombo,Total,1,2,\n"
      "score,,AchievementQuest,None,BestScore,Total,1,100,\n"
      "combo,,AchievementQuest,None,TotalCombo,Total,1,2,\n");
  // The first games are played before the home screen has ever been seen.
  ScoreHistoryHandler::UpdateGameScore(100);
  QuestHandler::AddComboX(2);
  EndGame();
  EXPECT_FALSE(QuestHandler::IsReady());
  EXPECT_FALSE(QuestHandler::HasQuestUnlocked());
  // The 2 given to AddComboX is the size of the combo; the counter rises by one. It has to be
  // stored even though the quest service has not started.
  EXPECT_EQ(Saved().userGameData.TotalCombo, 1);

  PassDays(1);
  SettleAtHome();
  QuestHandler::AddComboX(2);
  EndGame();
  EXPECT_THAT(Claimable(), ElementsAre("score", "combo"));
}

// The player may leave the home scene for a game while the start-up is still running. The day must
// be changed exactly once and the game must be counted after that change, whatever the delay.
TEST_F(QuestTest, PlayPressedAtAnyMomentOfANewDaysStartUpCountsForThatDay) {
  UseTable(
      "one,,DailyQuest,FixedQuest,TotalGame,Total,1,1,\n"
      "two,,DailyQuest,FixedQuest,TotalGame,Total,1,2,\n");
  SettleAtHome();
  // Leaves a count of 1 from the day before, so a day change that is missed would show as 2 in the
  // first round.
  QuestHandler::AddTotalGame();

  // The start-up takes between 2.1 and 2.3 seconds, as a later test pins down. The delays thus
  // cover its beginning, its middle, the moment about its end and the time after it.
  for (const float delay : {0.0f, 0.5f, 1.5f, 2.15f, 3.0f}) {
    SCOPED_TRACE(delay);
    const int streak = UserRecord().userGameData.TotalLoginStreakDay;
    PassDays(1);
    ArriveHome();
    Wait(delay);
    QuestHandler::AddTotalGame();
    ReloadScene();
    // Longer than the whole start-up, so a run that was cut off by the scene change would have had
    // time to finish.
    Wait(3);

    const UserDB saved = Saved();
    // A 0 would mean that the day change wiped the new game, a 2 that yesterday's was carried
    // over.
    EXPECT_EQ(saved.userGameData.dailyUserData.TotalGame, 1);
    EXPECT_EQ(saved.userGameData.TotalLoginStreakDay, streak + 1);
    EXPECT_THAT(Claimable(saved), ElementsAre("one"));
  }
}

TEST_F(QuestTest, AHomeScreenLeftOpenOverMidnightOffersAndKeepsOnlyTheNewDaysQuests) {
  UseTable("play,,DailyQuest,FixedQuest,TotalGame,Total,1,1,30 silver\n");
  device.clock.SetUtc(ParseIsoText("2027-03-01T23:59:00Z").value());
  SettleAtHome();
  QuestHandler::AddTotalGame();
  EXPECT_TRUE(QuestHandler::IsQuestUnlocked(*Quest("play")));

  device.clock.SetUtc(ParseIsoText("2027-03-02T00:01:00Z").value());
  // No scene is loaded between the two times. The question itself has to notice the new date and
  // lock yesterday's quest before answering.
  EXPECT_FALSE(QuestHandler::HasQuestUnlocked()) << "yesterday's game does not count today";
  EXPECT_FALSE(QuestHandler::ClaimQuest(*Quest("play")));
  EXPECT_THAT(Listed(kDaily), ElementsAre("play"));
  QuestHandler::AddTotalGame();
  EXPECT_TRUE(QuestHandler::IsQuestUnlocked(*Quest("play")));

  ReloadScene();
  SettleAtHome();
  // Loading the scene again on the same date must not begin the day a second time, so the one game
  // and its unlocked quest are still there.
  const UserDB saved = Saved();
  EXPECT_EQ(saved.userGameData.dailyUserData.TotalGame, 1);
  EXPECT_THAT(Claimable(saved), ElementsAre("play"));
  EXPECT_TRUE(QuestHandler::ClaimQuest(*Quest("play")));
  // Just one payment of 30: the claim tried after midnight on yesterday's game paid nothing.
  EXPECT_EQ(UserRecord().silveCoin, 30);
}

// The three times cross midnight forwards, backwards and forwards again, yet belong to one quest
// day. The games add up to 3, the reward of 50 is paid once and the streak stays at 1. A date
// later than the latest one seen opens the next day.
TEST_F(QuestTest, AClockTurnedBackOpensNoDayTwice) {
  UseTable("play,,DailyQuest,FixedQuest,TotalGame,Total,1,1,50 silver\n");
  for (const char* time :
       {"2028-03-10T00:30:00Z", "2028-03-09T23:30:00Z", "2028-03-10T00:40:00Z"}) {
    SCOPED_TRACE(time);
    device.clock.SetUtc(ParseIsoText(time).value());
    SettleAtHome();
    QuestHandler::AddTotalGame();
    // The result is left unchecked because it differs between the rounds; the sum of silver after
    // the loop shows that one claim paid.
    QuestHandler::ClaimQuest(*Quest("play"));
  }
  EXPECT_EQ(UserRecord().silveCoin, 50);
  EXPECT_EQ(Saved().userGameData.dailyUserData.TotalGame, 3);
  EXPECT_EQ(Saved().userGameData.TotalLoginStreakDay, 1);

  device.clock.SetUtc(ParseIsoText("2028-03-11T08:00:00Z").value());
  SettleAtHome();
  QuestHandler::AddTotalGame();
  EXPECT_TRUE(QuestHandler::ClaimQuest(*Quest("play")));
  EXPECT_EQ(UserRecord().silveCoin, 100);
}

// The counterpart of the test above: after a clock that was far ahead, an earlier date does open a
// new day, or the player would wait until the wrong date came round.
TEST_F(QuestTest, ADayOfAClockThatReadFarAheadEndsWhenTheClockIsSetRight) {
  UseTable("play,,DailyQuest,FixedQuest,TotalGame,Total,1,1,50 silver\n");
  // Plays one full quest day at the given time and returns the login streak. It demands a day that
  // starts with nothing claimable, pays 50 once and counts one game.
  const auto playAndClaim = [this](const char* time) {
    SCOPED_TRACE(time);
    device.clock.SetUtc(ParseIsoText(time).value());
    const int silver = UserRecord().silveCoin;
    SettleAtHome();
    EXPECT_THAT(Claimable(), IsEmpty());
    QuestHandler::AddTotalGame();
    EXPECT_TRUE(QuestHandler::ClaimQuest(*Quest("play")));
    EXPECT_EQ(UserRecord().silveCoin, silver + 50);
    const UserDB saved = Saved();
    EXPECT_EQ(saved.userGameData.dailyUserData.TotalGame, 1);
    // The stamp must carry the current date. One left at the far date would keep later days from
    // opening.
    EXPECT_EQ(DateOf(ParseIsoText(saved.gameQuestData.DailyTime).value()), UtcToday());
    return saved.userGameData.TotalLoginStreakDay;
  };
  for (const FarClockRun& run : FarClockRuns()) {
    SCOPED_TRACE(run.ahead);
    playAndClaim(run.start);
    playAndClaim(run.ahead);
    for (const char* time : run.later) {
      playAndClaim(time);
      PassDays(1);
      // Kept in a variable because playAndClaim takes a plain pointer, which must stay valid
      // during the call.
      const std::string nextDay = ToIsoText(device.clock.UtcNow());
      // The day at the corrected time begins a streak at 1 and the day after it makes 2, so the
      // leap leaves no count behind.
      EXPECT_EQ(playAndClaim(nextDay.c_str()), 2) << "the streak counts on";
    }
  }
}

// Counters and quest list have separate day stamps, and a stamp that cannot be read resets just
// its own part. With bad counters the 4 games and 9 guests go, the new game makes 1, and the
// claimed quest stays claimed and pays 0. With a bad quest stamp the games become 4 + 1 = 5, the 9
// guests stay, and the quest can be claimed again for 50.
TEST_F(QuestTest, AnUnreadableDayStampBeginsTheDayAgain) {
  UseTable("play,,DailyQuest,FixedQuest,TotalGame,Total,1,1,50 silver\n");
  // Counts and a claimed quest, each under a stamp of today or under one that cannot be read.
  const std::string today = ToIsoText(device.clock.UtcNow() - std::chrono::hours(1));
  const struct {
    std::string counters;
    std::string quests;
    int games;
    int guests;
    int silver;
  } saves[] = {{"yesterday", today, 1, 0, 0}, {today, "yesterday", 5, 9, 50}};
  for (const auto& save : saves) {
    SCOPED_TRACE(save.counters + " " + save.quests);
    // Quitting writes the records, so the app must be stopped before the text is planted or it
    // would be overwritten.
    Stop();
    // The text goes through fmt, so a doubled brace stands for one brace; the two single pairs
    // take the counter stamp and the quest stamp in that order.
    device.store.SetString(
        DBKey::USER_DB,
        fmt::format(R"({{"userGameData":{{"dailyUserData":{{"DailyTime":"{}","TotalGame":4,)"
                    R"("TotalCustomer":9}}}},"gameQuestData":{{"DailyTime":"{}","ListDailyQuest":)"
                    R"([{{"UniqueId":"play","IsUnlocked":true,"IsCompleted":true}}]}}}})",
                    save.counters, save.quests));
    RestartApp();
    SettleAtHome();
    QuestHandler::AddTotalGame();
    QuestHandler::ClaimQuest(*Quest("play"));
    const UserDB saved = Saved();
    EXPECT_EQ(saved.userGameData.dailyUserData.TotalGame, save.games);
    EXPECT_EQ(saved.userGameData.dailyUserData.TotalCustomer, save.guests);
    EXPECT_EQ(saved.silveCoin, save.silver);
  }
}

TEST_F(QuestTest, ADaySpentOnlyOnAnOpenHomeScreenCountsForTheLoginStreak) {
  UseTable("six_days,,AchievementQuest,None,Login,Total,1,6,\n");
  device.clock.SetUtc(ParseIsoText("2027-03-05T23:59:30Z").value());
  // Four days counted and a last login on the 4th, so that arriving on the 5th makes 5.
  UserRecord().userGameData.TotalLoginStreakDay = 4;
  UserRecord().userGameData.ReLoginTime = "2027-03-04T12:00:00Z";
  SettleAtHome();
  EXPECT_EQ(Saved().userGameData.TotalLoginStreakDay, 5);

  device.clock.SetUtc(ParseIsoText("2027-03-06T00:30:00Z").value());
  // Only frames pass here, with no scene load, so the running service has to see the new date by
  // itself. The streak reaches the target of 6 and opens the quest.
  Frames();
  EXPECT_EQ(Saved().userGameData.TotalLoginStreakDay, 6);
  EXPECT_THAT(Claimable(Saved()), ElementsAre("six_days"));
  SettleAtHome();
  EXPECT_EQ(Saved().userGameData.TotalLoginStreakDay, 6) << "a later start that day";

  // Restarted while it is still the 6th. The restart must add nothing, as the 7 on the next day
  // shows.
  RestartApp();
  PassDays(1);
  SettleAtHome();
  EXPECT_EQ(Saved().userGameData.TotalLoginStreakDay, 7);
}

// The second arrival comes 1.5 seconds after the first. At 2.1 seconds after it the first run
// would be 3.6 seconds old and long finished, so not being ready proves that the later run
// replaced it.
TEST_F(QuestTest, TheStartUpOutlivesItsSceneAndALaterOneTakesItsPlace) {
  UseTable("play,,DailyQuest,FixedQuest,TotalGame,Total,1,1,\n");
  ArriveHome();
  EXPECT_THAT(Listed(kDaily), IsEmpty());
  Wait(1.5f);
  ArriveHome();
  ReloadScene();

  Wait(2.1f);
  EXPECT_FALSE(QuestHandler::IsReady());
  Wait(0.2f);
  EXPECT_TRUE(QuestHandler::IsReady());
  // One entry for the one row: the abandoned run must not have filled the list as well.
  EXPECT_EQ(Saved().gameQuestData.ListDailyQuest.size(), 1);
}

TEST_F(QuestTest, EachDateHasTheFixedQuestsAndTwoRandomOnesAndKeepsThem) {
  UseTable(
      "fixed,,DailyQuest,FixedQuest,TotalGame,Total,1,1,\n"
      "never,,DailyQuest,None,TotalGame,Total,1,1,\n"
      "a,,DailyQuest,RandomQuest,WatchAd,Total,1,1,\n"
      "b,,DailyQuest,RandomQuest,WatchAd,Total,1,1,\n"
      "c,,DailyQuest,RandomQuest,WatchAd,Total,1,1,\n");
  device.clock.SetUtc(std::chrono::sys_days(std::chrono::March / 31 / 2027));
  std::set<Ids> sets;
  // The second step leads from the 1st of April to the 1st of May.
  for (const int days : {0, 1, 30, 1, 1, 1, 1, 1}) {
    // The dates run from the 31st of March over the 1st of April and the 1st of May to the 6th of
    // May. A check by day of the month alone would take both firsts for the same day and leave
    // "fixed" claimable.
    PassDays(days);
    ArriveHome();
    Wait(1.5f);
    Listed(kDaily);  // A popup that is opened before the start-up is over.
    ASSERT_TRUE(WaitUntil(QuestHandler::IsReady));
    const Ids today = Listed(kDaily);
    // The random quests keep the order of the table, so the pairs are a b, a c or b c. These
    // matchers would also accept b twice; the count of exactly one below is there for that.
    EXPECT_THAT(today, ElementsAre("fixed", AnyOf("a", "b"), AnyOf("b", "c")));
    EXPECT_THAT(Claimable(), IsEmpty());
    for (const char* id : {"fixed", "never", "a", "b", "c"}) {
      EXPECT_EQ(Quest(id)->Active, std::ranges::count(today, id) == 1) << id;
    }
    QuestHandler::AddTotalGame();

    RestartApp();
    SettleAtHome();
    // The choice must come back from the stored record after a restart and not be drawn anew.
    EXPECT_EQ(Listed(kDaily), today);
    EXPECT_THAT(Claimable(), ElementsAre("fixed"));
    sets.insert(today);
  }
  // At least two different pairs in eight dates, so the draw is not fixed.
  EXPECT_GT(sets.size(), 1);
}

TEST_F(QuestTest, AchievementsListTheClaimableThenTheNextOfEachKind) {
  UseTable(
      "games_1,,AchievementQuest,None,TotalGame,Total,1,1,\n"
      "ads_1,,AchievementQuest,None,WatchAd,Total,1,1,\n"
      "ads_2,,AchievementQuest,None,WatchAd,Total,1,2,\n"
      "games_2,,AchievementQuest,None,TotalGame,Total,1,2,\n"
      "games_3,,AchievementQuest,None,TotalGame,Total,1,3,\n"
      "games_4,,AchievementQuest,None,TotalGame,Total,1,4,\n");
  SettleAtHome();
  // Nothing is claimable yet, so each kind shows its lowest open rung; ads_2 and the later games
  // wait.
  EXPECT_THAT(Listed(kAchievement), ElementsAre("games_1", "ads_1"));

  QuestHandler::AddTotalGame();
  QuestHandler::AddTotalGame();
  EXPECT_TRUE(QuestHandler::ClaimQuest(*Quest("games_1")));
  // Claiming does not rebuild the list. The claimed row stays and games_2, though reached, appears
  // when home is loaded again.
  EXPECT_THAT(Listed(kAchievement), ElementsAre("games_1", "ads_1"));
  SettleAtHome();
  // With two games played games_2 is claimable and comes first, then games_3 and ads_1 follow as
  // the next of their kinds.
  EXPECT_THAT(Listed(kAchievement), ElementsAre("games_2", "games_3", "ads_1"));

  // An update may add one achievement while it takes others away.
  UseTable(
      "games_1,,AchievementQuest,None,TotalGame,Total,1,1,\n"
      "new,,AchievementQuest,None,Login,Total,1,1,\n");
  SettleAtHome();
  // Progress is matched by id, so games_1 stays claimed under the new table and is not offered
  // again. The login streak starts at 1, which opens "new" at once.
  EXPECT_THAT(Listed(kAchievement), ElementsAre("new"));
  EXPECT_TRUE(QuestHandler::IsQuestUnlocked(*Quest("new")));
  EXPECT_TRUE(QuestHandler::IsQuestCompleted(*Quest("games_1")));
}

TEST_F(QuestTest, AClaimPaysOnceAndOnlyWhenTheQuestIsClaimable) {
  UseTable(
      "play,Play,DailyQuest,FixedQuest,TotalGame,Total,1,1,30 silver;2 gold\n"
      "claim,Claim,AchievementQuest,None,CompleteQuest,Total,1,1,\n");
  SettleAtHome();
  const auto play = Quest("play");
  int announced = 0;
  EventDispatcher::Register(EventId::OnQuestCompleted,
                            EventCallback::Unowned([&](const std::any&) { ++announced; }));

  EXPECT_FALSE(QuestHandler::ClaimQuest(*play));
  QuestHandler::AddTotalGame();
  EXPECT_TRUE(QuestHandler::HasQuestUnlocked());
  EXPECT_FALSE(QuestHandler::HasAchievementQuestUnlocked());
  EXPECT_TRUE(QuestHandler::ClaimQuest(*play));
  // One more game after the claim must not open the quest again.
  QuestHandler::AddTotalGame();
  EXPECT_FALSE(QuestHandler::ClaimQuest(*play));

  const UserDB saved = Saved();
  EXPECT_EQ(saved.silveCoin, 30);
  EXPECT_EQ(saved.goldCoin, 2);
  EXPECT_EQ(saved.userGameData.TotalQuestCompleted, 1);
  // The claim itself counts as a completed quest, which opens the achievement with target 1.
  EXPECT_THAT(Claimable(saved), ElementsAre("claim"));
  EXPECT_EQ(announced, 1);
  EXPECT_THAT(device.analytics.Take(), ElementsAre(testing::Pair("ClaimQuest", "Play")));
}

// The table names no kind of booster, so one is picked for the row. The kind seen before the
// second loading must be the kind that the claim adds to the stock.
TEST_F(QuestTest, AClaimPaysTheBoosterThatTheRowShowsThoughTheTableWasReadAgain) {
  UseTable("play,,DailyQuest,FixedQuest,TotalGame,Total,1,1,1 booster\n");
  std::map<BoosterType, int> shown;
  for (int day = 0; day < 8; ++day) {
    PassDays(1);
    SettleAtHome();
    QuestHandler::AddTotalGame();
    ++shown[static_cast<BoosterType>(
        QuestHandler::gameQuestData()->GetQuestData(*Quest("play"))->QuestRewards.at(0).type)];
    SettleAtHome();
    ASSERT_TRUE(QuestHandler::ClaimQuest(*Quest("play")));
    for (const auto& [type, amount] : shown) {
      EXPECT_EQ(UserRecord().GetBooster(type).stockAmount, amount);
    }
  }
  EXPECT_GT(shown.size(), 1);
  // The placeholder kind has to be resolved before the row shows it, as nothing could be paid out
  // for it.
  EXPECT_FALSE(shown.contains(BoosterType::RandomBooster));
}

TEST_F(QuestTest, ARepeatableQuestMustBeEarnedAgainForEachOfItsClaims) {
  UseTable(
      "thrice,,DailyQuest,FixedQuest,WatchAd,Total,3,1,1 gold\n"
      "once,,DailyQuest,FixedQuest,WatchAd,Total,3,3,1 silver\n");
  SettleAtHome();
  for (int watched = 0; watched < 6; ++watched) {
    QuestHandler::AddTotalWatchRewardAd();
    for (const auto& quest : QuestHandler::GetQuests(kDaily)) {
      QuestHandler::ClaimQuest(*quest);
      // This check runs after a claim and must not make the quest claimable again without another
      // ad.
      QuestHandler::gameQuestData()->GetQuestData(*quest)->CheckLimitedQuest();
      EXPECT_FALSE(QuestHandler::ClaimQuest(*quest));
    }
  }
  // Six ads would pay six times at target 1, but the amount of 3 ends it at 3 gold. The other
  // quest first opens at the third ad and pays its 1 silver.
  EXPECT_EQ(UserRecord().goldCoin, 3);
  EXPECT_EQ(UserRecord().silveCoin, 1);
}

// Uses the shipped table, since no other is set. The effort is 105 games with 1050 guests, combos
// and skills, and a best score of 3500. A shipped quest that asks for more than this fails as
// unclaimed, so the constants must grow with the table.
TEST_F(QuestTest, ADevotedPlayerClaimsEveryShippedQuestInTheOrderOfItsLadder) {
  constexpr int kDays = 35;
  constexpr int kGamesPerDay = 3;
  constexpr int kDeedsPerGame = 10;
  std::set<std::string> claimed;
  for (int day = 1; day <= kDays; ++day) {
    PassDays(1);
    SettleAtHome();
    QuestHandler::AddTotalWatchRewardAd();
    QuestHandler::AddTotalExchangeCurrency();
    if (day == 1) DBMappingMain::UnlockRecipeSkin(RecipeSkinType::RecipeSkin_2);
    QuestHandler::SwitchRecipe();
    for (int game = 0; game < kGamesPerDay; ++game) {
      QuestHandler::AddTotalGame();
      for (int deed = 1; deed <= kDeedsPerGame; ++deed) {
        Serve(deed);
        QuestHandler::AddComboX(2);
        QuestHandler::AddTotalUseSkill();
      }
      UseBooster();
      ScoreHistoryHandler::UpdateGameScore(day * 100);
      EndGame();
    }
    // Claims are made before the next day begins, because unclaimed daily quests lapse with their
    // day.
    for (const QuestType type : {kDaily, kAchievement}) {
      for (const auto& quest : QuestHandler::GetQuests(type)) {
        if (QuestHandler::ClaimQuest(*quest)) claimed.insert(quest->UniqueId);
      }
    }
  }

  const auto quests = QuestHandler::gameQuest();
  std::map<QuestItemType, float> lastRung;
  for (const QuestList& list : {quests->ListDailyQuest, quests->ListAchievementQuest}) {
    for (const auto& quest : list) {
      SCOPED_TRACE(quest->UniqueId);
      // Erased, so that a second row of the same id fails too.
      EXPECT_EQ(claimed.erase(quest->UniqueId), 1);
      EXPECT_THAT(quest->QuestRewards, testing::Not(IsEmpty()));
      for (const auto& reward : quest->QuestRewards) EXPECT_GT(reward->Amount, 0);
      if (quest->questType == kDaily) continue;
      // The exchange hands back the target of the rung before, or 0 for the first of a kind, and
      // stores the new one. Targets of 5 and 10 compare 0 < 5 and 5 < 10; equal or falling targets
      // fail.
      EXPECT_LT(std::exchange(lastRung[quest->questItemType], quest->Target), quest->Target);
    }
  }
}

}  // namespace
}  // namespace sous
