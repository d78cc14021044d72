/*
 * Exercises the player's record: currency and booster stock, skins, tutorials, daily and lifetime
 * counters, the login streak and quests. Operations run against the shared record, often inside a
 * check of whether they cause a write. Date-dependent tests set the clock first and then call
 * CheckDailyReset, which settles the counters and streak for that date. Tests of damaged or older
 * saves restart the game and fetch the record anew.
 */
#include "game/records/user_db.h"

#include <chrono>
#include <climits>

#include <fmt/core.h>

#include "support/records_test.h"

namespace sous {
namespace {

using enum BoosterType;
using enum CharacterSkinType;
using enum CharacterType;
using enum CurrencyType;

class UserDBTest : public RecordsTest {
 protected:
  bool Saves(const std::function<void()>& operation) { return Writes(DBKey::USER_DB, operation); }

  UserDB& user = UserRecord();
  // This reference belongs to the record of the first start, so a test that restarts has to fetch
  // its own.
  UserGameData& counters = user.UserGameDB();
};

TEST_F(UserDBTest, CoinsAndStockStayBetweenZeroAndTheLargestNumber) {
  struct Step {
    bool spend;
    int amount;
    int left;
    bool saves;
  };
  // The steps run in order on one balance: 30 - 12 leaves 18, and spending 50 of those 18 stops at
  // 0. Amounts of zero or less change and save nothing, while adding 1 at INT_MAX saves although
  // the number stays.
  const Step steps[] = {
      {false, 30, 30, true},           {false, 0, 30, false},    {false, -5, 30, false},
      {true, -5, 30, false},           {true, 12, 18, true},     {true, 50, 0, true},
      {false, INT_MAX, INT_MAX, true}, {false, 1, INT_MAX, true}};
  for (const auto& [spend, amount, left, saves] : steps) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(Saves([&] {
                spend ? user.SpendCurrency(GoldCoin, amount) : user.AddCurrency(GoldCoin, amount);
              }),
              saves);
    EXPECT_EQ(
        Saves([&] { spend ? user.SpendBooster(Frozen, amount) : user.AddBooster(Frozen, amount); }),
        saves);
    EXPECT_EQ(user.GetCurrency(GoldCoin), left);
    EXPECT_EQ(user.GetBooster(Frozen).stockAmount, left);
  }

  // A value that names no currency must be ignored without a write, and must not end up in another
  // currency's balance.
  const auto noCurrency = static_cast<CurrencyType>(2);
  EXPECT_FALSE(Saves([&] { user.AddCurrency(noCurrency, 5); }));
  EXPECT_EQ(user.GetCurrency(noCurrency), 0);
  EXPECT_EQ(user.GetCurrency(SilveCoin), 0);
}

TEST_F(UserDBTest, OnlyTheFirstLookOrAChangeOfSelectionSaves) {
  // Looking up a missing entry creates and saves it, so the second run of each operation finds it
  // and writes nothing. The last two change the selected chef in turn, so each is a real change
  // the first time.
  const std::function<void()> operations[] = {
      [&] { user.GetBooster(Overheat); },
      [&] { user.GetTutorial(2); },
      [&] { user.GetRecipeSkin(RecipeSkinType::RecipeSkin_2); },
      [&] { user.GetCharacterSkin(Leon, Skin2); },
      [&] { user.CheckUnlockDefault(Leon); },
      [&] { user.SetSelectRecipeSkin(RecipeSkinType::RecipeSkin_2); },
      [&] { user.SetSelectCharacterSkin(Celeste, Skin2); },
      [&] { user.SetSelectCharacterSkin(Leon, Skin2); },
  };
  for (const auto& operation : operations) {
    SCOPED_TRACE(&operation - operations);
    EXPECT_TRUE(Saves(operation));
    EXPECT_FALSE(Saves(operation));
  }
}

TEST_F(UserDBTest, AChefIsOwnedWithTheFirstSkinAndEntriesStayWhereTheyAre) {
  // This reference is held while later calls add entries for the same chef. Storage that moved its
  // elements would leave it dangling.
  const CharacterSkinModel& secondSkin = user.GetCharacterSkin(Leon, Skin2).skin;
  EXPECT_FALSE(user.CheckUnlockDefault(Leon));
  user.UnlockCharacterMenu(Leon, Skin2);
  EXPECT_TRUE(secondSkin.unlocked);
  // Owning a chef goes by the first skin alone, so unlocking the second is not enough.
  EXPECT_FALSE(user.CheckUnlockDefault(Leon));
  EXPECT_TRUE(Saves([&] { user.UnlockCharacterMenu(Leon, Skin1); }));
  EXPECT_TRUE(user.CheckUnlockDefault(Leon));
  EXPECT_FALSE(user.GetCharacterSkin(Celeste, Skin2).skin.unlocked);
}

TEST_F(UserDBTest, TheFirstOpenTutorialInListOrderIsNext) {
  // With no tutorials listed, everything counts as completed and -1 stands for no next one.
  EXPECT_EQ(user.CheckAllTutorialCompleted(), (TutorialProgress{true, -1}));
  for (const int id : {1, 3, 2}) user.GetTutorial(id);
  user.SetCompletedTutorial(1);
  // The list order is 1, 3, 2, so 3 comes next although 2 is the lower number.
  EXPECT_EQ(user.CheckAllTutorialCompleted(), (TutorialProgress{false, 3}));
  EXPECT_FALSE(user.IsTutorialCompleted());
  for (const int id : {2, 3}) user.SetCompletedTutorial(id);
  EXPECT_TRUE(user.IsTutorialCompleted());
}

TEST_F(UserDBTest, TodaysCountersStartAfreshOnAnotherDateAndLifetimeOnesGoOn) {
  // 14 March and 14 April share a day number, and 31 May and 1 June are a second apart at
  // midnight. Both pairs must count as different days.
  const std::pair<const char*, int> visits[] = {
      {"2027-03-14T00:00:00Z", 1}, {"2027-03-14T23:59:59Z", 2}, {"2027-04-14T12:00:00Z", 1},
      {"2027-05-31T23:59:59Z", 1}, {"2027-06-01T00:00:00Z", 1}, {"2027-06-01T09:00:00Z", 2}};
  int lifetime = 0;
  for (const auto& [time, today] : visits) {
    SCOPED_TRACE(time);
    SetUtc(time);
    counters.CheckDailyReset();
    // Checked before this visit's own switch, so it is true only if an earlier visit on the same
    // date made one.
    EXPECT_EQ(counters.dailyUserData.IsSwitchedRecipe, today > 1);
    counters.SwitchRecipe();
    counters.AddTotalGame();
    counters.AddComboX(2);
    ++lifetime;
    EXPECT_EQ(counters.dailyUserData.TotalGame, today);
    EXPECT_EQ(counters.GetDailyTotalComboX(ComboXType::X2), today);
    EXPECT_EQ(counters.TotalGame, lifetime);
    EXPECT_EQ(counters.GetTotalComboX(ComboXType::X2), lifetime);
  }

  counters.TotalGame = INT_MAX;
  counters.AddTotalGame();
  EXPECT_EQ(counters.TotalGame, INT_MAX);
}

TEST_F(UserDBTest, TheLoginStreakCountsWholeDatesAndCannotBeWoundUp) {
  // Only a date later than the latest one seen can move the streak: going back to 2 March and
  // forward to 3 March keeps it at 3. A missed date restarts it at 1, and 1 April to 2 May is a
  // gap despite the neighbouring day numbers.
  const std::pair<const char*, int> starts[] = {
      {"2027-03-01T10:00:05Z", 1}, {"2027-03-02T00:00:00Z", 2}, {"2027-03-02T23:00:00Z", 2},
      {"2027-03-03T01:00:00Z", 3}, {"2027-03-02T12:00:00Z", 3},  // The clock is set back,
      {"2027-03-03T12:00:00Z", 3},                               // and forward again.
      {"2027-03-31T12:00:00Z", 1}, {"2027-04-01T12:00:00Z", 2}, {"2027-05-02T12:00:00Z", 1},
  };
  for (const auto& [time, streak] : starts) {
    SetUtc(time);
    counters.CheckDailyReset();
    EXPECT_EQ(counters.TotalLoginStreakDay, streak) << time;
  }
}

TEST_F(UserDBTest, TheLoginStreakCountsOnFromAnUnreadableDate) {
  // The saved streak is 2. With the first save the readable start was yesterday, so today makes it
  // 3. With the second the latest start is unknown, so the streak stays at 2 today and grows from
  // tomorrow.
  const std::pair<const char*, int> damages[] = {
      {R"("LoginTime":"2027-13-45T25:61:61","ReLoginTime":"2027-03-01T12:00:00Z")", 3},
      {R"("LoginTime":"2027-03-01T09:00:00Z","ReLoginTime":"0001-01-01T00:000:0")", 2}};
  for (const auto& [times, firstStreak] : damages) {
    SCOPED_TRACE(times);
    SetUtc("2027-03-02T09:00:00Z");
    RestartWith(DBKey::USER_DB,
                fmt::format(R"({{"userGameData":{{{},"TotalLoginStreakDay":2}}}})", times));
    // The expected text fits both cases, because "ReLoginTime" contains "LoginTime".
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("LoginTime")));
    Wait(2);  // As the quest service's start-up does.
    for (int day = 0; day < 4; ++day) {
      UserRecord().UserGameDB().CheckDailyReset();
      EXPECT_EQ(UserRecord().UserGameDB().TotalLoginStreakDay, firstStreak + day) << day;
      device.clock.SetUtc(device.clock.UtcNow() + std::chrono::days(1));
    }
  }
}

TEST_F(UserDBTest, AnOlderSavesLatestStartYearsAheadWasAWrongClock) {
  // Saved before the game kept what the clock had shown: a month ahead may be true, years may not.
  const std::pair<const char*, int> saves[] = {{"2030-06-14T10:00:00Z", 4},
                                               {"2099-06-01T10:00:00Z", 0}};
  for (const auto& [lastStart, gamesToday] : saves) {
    SCOPED_TRACE(lastStart);
    SetUtc("2030-05-16T12:00:00Z");
    RestartWith(DBKey::USER_DB,
                fmt::format(R"({{"userGameData":{{"LoginTime":"2030-05-01T10:00:00Z",)"
                            R"("ReLoginTime":"{0}","TotalLoginStreakDay":3,)"
                            R"("dailyUserData":{{"DailyTime":"{0}","TotalGame":4}}}}}})",
                            lastStart));
    Wait(2);  // As the quest service's start-up does.
    // Hides the fixture's reference of the same name, which was taken before the restart.
    UserGameData& counters = UserRecord().UserGameDB();
    counters.CheckDailyReset();
    EXPECT_EQ(counters.dailyUserData.TotalGame, gamesToday);
    SetUtc("2030-05-17T12:00:00Z");
    counters.CheckDailyReset();
    // If the June start is believed, 17 May is still earlier than the latest day and the streak
    // stays at 3. If the date was dropped, 17 May follows 16 May and makes it 4.
    EXPECT_EQ(counters.TotalLoginStreakDay, gamesToday > 0 ? 3 : 4);
  }
}

TEST_F(UserDBTest, ARepeatableQuestReopensUntilItsClaimsAreSpent) {
  GameQuestData& quests = user.GameQuestDB();
  IQuestData& quest = quests.ListDailyQuest.emplace_back();
  quest.IsLimited = true;
  quest.ClaimAmount = 2;
  // Two claims are allowed: after the first the quest is closed but not completed, and after the
  // second it is completed for good.
  for (const bool reopens : {true, false}) {
    quest.IsUnlocked = true;
    quest.CheckLimitedQuest();
    EXPECT_TRUE(quests.HasQuestUnlocked());
    // The quest sits in the daily list, so the achievement check must not see it.
    EXPECT_FALSE(quests.HasAchievementQuestUnlocked());
    quest.ClaimQuest();
    quest.CheckLimitedQuest();
    EXPECT_FALSE(quests.HasQuestUnlocked());
    EXPECT_EQ(quest.IsCompleted, !reopens);
  }
}

}  // namespace
}  // namespace sous
