/*
 * Checks how the five records are stored as text and how they come back from texts that are whole,
 * damaged or absurd. RestartWith starts the app on a planted text, the loading repairs what it
 * can, warns, and sets the planted text aside under a numbered key. A test then takes the
 * warnings, stops the app so that the records are written, and compares the stored texts. Quitting
 * writes too, so a text must be planted while the app is stopped.
 */
#include "game/records/db_controller.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include "game/records/stored_value.h"
#include "support/records_test.h"

namespace sous {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Every loop over the records uses this list, so a new record has to be added here to be covered.
constexpr std::array kKeys{DBKey::GAME_SETTING_DB, DBKey::USER_DB, DBKey::GAMEPLAY_DB,
                           DBKey::SHOP_DB, DBKey::FIREBASE_CONFIG_DB};

class DBControllerTest : public RecordsTest {
 protected:
  // Takes the records alone. The texts set aside are not in it, so two snapshots can be equal
  // although a damaged text was kept in between.
  std::map<std::string_view, std::string> AllStored() const {
    std::map<std::string_view, std::string> texts;
    for (const std::string_view key : kKeys) texts[key] = Stored(key);
    return texts;
  }

  /// The text that was set aside last from the record under the key.
  std::string LastKept(std::string_view key) const {
    // The first kept text has no number in its key and the next ends in -2. The walk stops at the
    // first free number, so it finds the latest text only while there is no gap.
    std::string kept = Stored(DBKey::Damaged(key, 1));
    for (int number = 2; device.store.HasKey(DBKey::Damaged(key, number)); ++number) {
      kept = Stored(DBKey::Damaged(key, number));
    }
    return kept;
  }

  /// Leaves an entry in every list of every record.
  static void PlayAWhile() {
    SettingsRecord().SwitchMusic();

    UserDB& user = UserRecord();
    // A combo of 7 is stored under comboXType 5, as the test of the list entries shows.
    user.UserGameDB().AddComboX(7);
    user.UserGameDB().AddBoosterUsed(BoosterType::Frozen);
    // The reference stays valid because no further daily quest is added while it is used; adding
    // one could move the entries.
    IQuestData& quest = user.GameQuestDB().ListDailyQuest.emplace_back();
    quest.UniqueId = "d1";
    quest.IsUnlocked = quest.IsLimited = true;
    quest.ClaimAmount = 2;
    IQuestReward& reward = quest.QuestRewards.emplace_back();
    reward.rewardType = RewardType::Booster;
    reward.Amount = 1;
    reward.type = 3;
    user.AddBooster(BoosterType::GodSlice, 4);
    user.SetCompletedTutorial(1);
    user.AddCurrency(CurrencyType::GoldCoin, 70);

    RunRecord().ResetForNewGameplay();
    // One block of each type, so that both the ingredient and the booster member are stored with a
    // value other than 0.
    RunRecord().SaveBoard(
        std::array{IngredientBoardDB(BlockType::Ingredient, IngredientType::Ingredient4, {2, 1}, 3),
                   IngredientBoardDB(BlockType::Booster, BoosterType::GodSlice, {0, 0}, 1)});

    ShopRecord().SetPurchaseDailyItem("gift");
    ShopRecord().SetPurchaseMultipleProduct("pack");
    ShopRecord().SetPurchaseOnlyOneProduct("starter");

    RemoteRecord().AddDailyReplayTimes();
    RemoteRecord().AddKeyOnce("TutorialStep_1");
  }
};

// Compares whole texts, which fixes names, order and number format, odd spellings such as
// silveCoin included. A member renamed in the code would be missing from the saves of existing
// players and fall back to its default. The dates and the score entry for 2027, month 3, day 1
// follow from the clock at the start.
TEST_F(DBControllerTest, NewRecordsAreStoredAsTheseTexts) {
  EXPECT_EQ(Stored("GAME_SETTING_DB"),
            R"({"Sound":true,"Music":true,"Vibration":true,"SoundVolume":1E0,"MusicVolume":1E0})");
  EXPECT_EQ(Stored("USER_DB"),
            R"({"userID":"","userName":"","silveCoin":0,"goldCoin":0,)"
            R"("recipeMenu":{"currentSkin":0,"skinModels":[{"skinType":0,"unlocked":true}]},)"
            R"("characterMenu":{"currentCharacter":0,"currentSkin":0,"characterModels":[)"
            R"({"characterType":0,"skinModels":[{"skinType":0,"unlocked":true}]}]},)"
            R"("scoreHistoryData":{"BestScore":0,"ListScore":[)"
            R"({"BestScore":0,"Year":2027,"ListScore":[{"BestScore":0,"Month":3,"ListScore":[)"
            R"({"BestScore":0,"Day":1,"ListTotalScore":[0]}],"ListTotalScore":[0]}],)"
            R"("ListTotalScore":[0]}],"ListTotalScore":[0]},"boosterMenu":{"boosterModels":[]},)"
            R"("userGameData":{"LoginTime":"2027-03-01T10:00:00Z",)"
            R"("ReLoginTime":"2027-03-01T10:00:00Z","TotalGame":0,"TotalWatchAd":0,)"
            R"("TotalCustomer":0,"TotalBoosterUsed":0,"TotalCombo":0,"TotalSkinPurchased":0,)"
            R"("TotalSkillUsed":0,"TotalCharacter":1,"TotalLoginStreakDay":1,)"
            R"("TotalRecipeUnlocked":1,"TotalQuestCompleted":0,"ListComboX":[],)"
            R"("ListBoosterUsed":[],"dailyUserData":{"DailyTime":"","TotalGame":0,)"
            R"("TotalWatchAd":0,"TotalCustomer":0,"TotalBoosterUsed":0,"TotalSkillUsed":0,)"
            R"("TotalCombo":0,"Shared":false,"IsSwitchedRecipe":false,"TotalExchangeCurrency":0,)"
            R"("ListComboX":[],"ListBoosterUsed":[]},)"
            R"("dayClock":{"LatestTime":"","TimeBeforeLeap":"","LeapTakenBack":""}},)"
            R"("tutorial":{"tutorialModels":[]},)"
            R"("gameQuestData":{"DailyTime":"","ListDailyQuest":[],"ListAchievementQuest":[]},)"
            R"("isCompletedFirstGame":false})");
  EXPECT_EQ(
      Stored("GAMEPLAY_DB"),
      R"({"endGame":true,"wasRevive":false,"currentScore":0,"overheatCanUse":0,)"
      R"("godSlicewCanUse":0,"frozenCanUse":0,"boardDatas":[],"turnFreeze":0,"isFreeze":false})");
  EXPECT_EQ(Stored("SHOP_DB"), R"({"RemovedAd":false,"userRoleStatus":0,"ListPurchaseOnlyOne":[],)"
                               R"("ListMultiplePack":[],"ListDailyPack":[]})");
  EXPECT_EQ(Stored("FIREBASE_CONFIG_DB"),
            R"({"ListKeyOnce":[],"ListDailyEvent":[],"adSessionTimeStore":)"
            R"({"InterstialSessionDateTime":"","BannerSessionDateTime":""},)"
            R"("adBreakConfig":{"adBreakType":1,"FirstAdBreakTime":30,"AdBreakTime":60,)"
            R"("currencyCostType":1,"SkipCost":60,"currencyBonusType":0,"AdBreakBonus":50,)"
            R"("CountDownTime":10,"BannerAdTime":30},)"
            R"("activeGameConfig":{"firebaseGameConfigType":0},)"
            R"("firebaseGameConfig":{"ListScore":[]},"InfiniteTimerDate":"","LoginDate":"",)"
            R"("LoginDay":0,"ReLoginTimes":0,"AdTotalGame":0,"TotalAdBreak":0,)"
            R"("LimitBoosterUsed":3})");
}

TEST_F(DBControllerTest, ListEntriesAreStoredAsTheseTexts) {
  PlayAWhile();
  // The square brackets are part of the expected texts, so a match also shows that the list holds
  // nothing else.
  const std::pair<std::string_view, const char*> entries[] = {
      {DBKey::USER_DB, R"([{"comboXType":5,"Amount":1}])"},
      {DBKey::USER_DB, R"([{"boosterType":3,"Amount":1}])"},
      {DBKey::USER_DB, R"([{"boosterType":2,"stockAmount":4}])"},
      {DBKey::USER_DB, R"([{"tutorialId":1,"isCompleted":true}])"},
      {DBKey::USER_DB, R"([{"UniqueId":"d1","IsUnlocked":true,"IsCompleted":false,)"
                       R"("IsLimited":true,"QuestRewards":[)"
                       R"({"rewardType":2,"Amount":1,"type":3,"subType":0}],"ClaimAmount":2}])"},
      {DBKey::GAMEPLAY_DB,
       R"([{"blockType":0,"ingredientType":4,"boosterType":0,"gridPos":{"x":2,"y":1},"size":3},)"
       R"({"blockType":1,"ingredientType":0,"boosterType":2,"gridPos":{"x":0,"y":0},"size":1}])"},
      {DBKey::SHOP_DB, R"([{"packageID":"pack","Amount":1}])"},
      {DBKey::SHOP_DB, R"([{"packageID":"gift","Amount":1,"Day":1,"MaxPurchase":0,)"
                       R"("DailyTime":"2027-03-01T10:00:00Z"}])"},
      {DBKey::FIREBASE_CONFIG_DB, R"([{"Key":"ReplayTimes","Value":1,"Day":1}])"},
  };
  for (const auto& [key, text] : entries) EXPECT_THAT(Stored(key), HasSubstr(text));
}

TEST_F(DBControllerTest, ARestartReadsBackAllThatWasWritten) {
  PlayAWhile();
  // Taken without stopping the app, so the last call on each record in PlayAWhile has to be one
  // that writes. SetPurchaseDailyItem alone would not do, as the next test shows.
  const auto written = AllStored();
  // Another date, so that any stamp renewed on loading would change the text and fail the
  // comparison.
  SetUtc("2028-07-09T00:00:00Z");
  Restart();
  EXPECT_EQ(UserRecord().goldCoin, 70);
  // Stopping writes the records once more, which puts what was loaded, not just what was saved,
  // into the comparison.
  Stop();
  EXPECT_EQ(AllStored(), written);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(DBControllerTest, ChangesHeldInMemoryAreWrittenOnSuspendingAndOnQuitting) {
  UserRecord().UserGameDB().AddTotalCustomer();
  ShopRecord().SetPurchaseDailyItem("gift");
  // Shows that the purchase is still in memory only; without this the check after suspending would
  // prove nothing.
  EXPECT_THAT(Stored(DBKey::SHOP_DB), testing::Not(HasSubstr("gift")));
  GetApp().Suspend();
  EXPECT_THAT(Stored(DBKey::USER_DB), HasSubstr(R"("TotalCustomer":1)"));
  EXPECT_THAT(Stored(DBKey::SHOP_DB), HasSubstr("gift"));
  GetApp().Resume();

  RemoteRecord().AddDailyReplayTimes();
  // No suspending this time, so the count can survive only through the writing on quitting.
  Restart();
  EXPECT_EQ(RemoteRecord().DailyReplayTimes(), 1);
}

TEST_F(DBControllerTest, ADamagedTextIsKeptAndCostsOnlyItsOwnRecord) {
  // Taken before anything is played. The clock is not moved in this test, so the dates in a record
  // made anew match these.
  const auto fresh = AllStored();
  // Text that breaks off, valid JSON that is not an object, a byte that is not UTF-8, and nesting
  // so deep that a parser calling itself for each bracket could run out of stack.
  const std::string damages[] = {"",     R"({"goldCoin":12)",     "null", "[1]", "7",
                                 "\xff", std::string(100000, '[')};
  for (const std::string_view key : kKeys) {
    for (const std::string& text : damages) {
      // The precision cuts the text to 20 characters, which keeps the long one out of the failure
      // message.
      SCOPED_TRACE(fmt::format("{} holds {:.20}", key, text));
      PlayAWhile();
      Stop();
      auto expected = AllStored();
      // The other four records must keep what was played; the damaged one alone starts afresh.
      expected[key] = fresh.at(key);

      RestartWith(key, text);
      EXPECT_EQ(AllStored(), expected);
      // The texts planted under one key all differ and stay there from round to round, so the last
      // kept one is the one just planted.
      EXPECT_EQ(LastKept(key), text);
      EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(key)));
      // The repaired record must have been stored, or this start would meet the damaged text
      // again.
      Restart();
      EXPECT_EQ(AllStored(), expected);
    }
  }
}

TEST_F(DBControllerTest, MembersThatAreMissingNullOrMistypedKeepTheirDefaults) {
  // A wrong type or a fraction for a whole number is reported by its path. A null and an unknown
  // member pass without a mention.
  const std::string saved = R"({"silveCoin":"many","goldCoin":9,"scoreHistoryData":null,
      "recipeMenu":[],"userGameData":{"TotalCharacter":4.5,"TotalGame":4},"hat":1})";
  RestartWith(DBKey::USER_DB, saved);
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(AllOf(HasSubstr("silveCoin"), HasSubstr("recipeMenu"),
                                HasSubstr("userGameData.TotalCharacter"), Not(HasSubstr("hat")),
                                Not(HasSubstr("scoreHistoryData")), HasSubstr("USER_DB.damaged"))));
  // Kept to the letter, line break and unknown member included, since the next writing of the
  // record loses them.
  EXPECT_EQ(Stored("USER_DB.damaged"), saved);
  UserDB& user = UserRecord();
  EXPECT_EQ(user.silveCoin, 0);
  EXPECT_EQ(user.goldCoin, 9);
  EXPECT_EQ(user.userGameData.TotalCharacter, 1);
  EXPECT_EQ(user.userGameData.TotalGame, 4);
  // The default skin is there although the menu was stored as a list, so the mistyped member did
  // not empty it.
  EXPECT_TRUE(user.GetRecipeSkin(RecipeSkinType::RecipeSkin_1).unlocked);
  EXPECT_TRUE(user.CheckUnlockDefault(CharacterType::Celeste));

  // The history was null in the text; filing a score needs the default history in its place.
  user.UpdateScoreData(80);
  EXPECT_EQ(user.BestScore(), 80);
  EXPECT_THAT(Stored(DBKey::USER_DB), Not(HasSubstr("hat")));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

// A number too large or too small for its type goes to the nearest limit, and then the member's
// own range applies. 2147483648 becomes 2147483647, while -1e30 for a count of games ends at 0.
TEST_F(DBControllerTest, ANumberBeyondItsMembersRangeIsAsFarAsItCanGo) {
  struct Case {
    std::string_view key;
    const char* saved;
    // The path by which the warning must name the member.
    const char* member;
    // A piece of the record's text after the app was stopped, so it shows what was really written
    // back.
    const char* loaded;
  };
  const Case cases[] = {
      {DBKey::USER_DB, R"({"silveCoin":2147483648})", "silveCoin", R"("silveCoin":2147483647)"},
      {DBKey::USER_DB, R"({"silveCoin":1e30})", "silveCoin", R"("silveCoin":2147483647)"},
      {DBKey::USER_DB, R"({"goldCoin":9223372036854775808})", "goldCoin",
       R"("goldCoin":2147483647)"},
      {DBKey::USER_DB, R"({"userGameData":{"TotalGame":-1e30}})", "userGameData.TotalGame",
       R"("TotalGame":0)"},
      {DBKey::GAMEPLAY_DB, R"({"currentScore":3000000000})", "currentScore",
       R"("currentScore":2147483647)"},
      {DBKey::GAME_SETTING_DB, R"({"MusicVolume":1e39})", "MusicVolume", R"("MusicVolume":1E0)"},
  };
  for (const auto& [key, saved, member, loaded] : cases) {
    SCOPED_TRACE(saved);
    RestartWith(key, saved);
    // One warning for the start, even where both the type's limit and the member's range come into
    // play.
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(key), HasSubstr(member))));
    EXPECT_EQ(LastKept(key), saved);
    Stop();
    EXPECT_THAT(Stored(key), HasSubstr(loaded));
  }
}

// These texts are well formed and their types fit, but the values make no sense. Each is put right
// on its own, so that a neighbour such as the 8 gold coins survives.
TEST_F(DBControllerTest, AbsurdValuesArePutRightOnLoadingAndTheTextIsKept) {
  struct Case {
    std::string_view key;
    const char* saved;
    const char* member;
    const char* repaired;
  };
  // Repair does not always mean 0: the cost type 5 returns to its default of 1. Of two tutorials
  // with the same id the first stays, and of the three rewards the third. A LimitBoosterUsed of -1
  // is left as it is.
  const Case cases[] = {
      {DBKey::GAME_SETTING_DB, R"({"SoundVolume":-3,"MusicVolume":1e30})",
       "SoundVolume, MusicVolume", R"("SoundVolume":0E0,"MusicVolume":1E0)"},
      {DBKey::USER_DB, R"({"silveCoin":-5,"goldCoin":8})", "silveCoin",
       R"("silveCoin":0,"goldCoin":8)"},
      {DBKey::USER_DB, R"({"boosterMenu":{"boosterModels":[{"boosterType":1,"stockAmount":-2}]}})",
       "boosterMenu.boosterModels[0].stockAmount", R"({"boosterType":1,"stockAmount":0})"},
      {DBKey::USER_DB, R"({"recipeMenu":{"currentSkin":9}})", "recipeMenu.currentSkin",
       R"("recipeMenu":{"currentSkin":0)"},
      {DBKey::USER_DB, R"({"characterMenu":{"currentCharacter":1,"currentSkin":-1}})",
       "characterMenu.currentSkin", R"("currentCharacter":1,"currentSkin":0)"},
      {DBKey::USER_DB,
       R"({"tutorial":{"tutorialModels":[{"tutorialId":1,"isCompleted":true},{"tutorialId":1}]}})",
       "tutorial.tutorialModels[1]", R"([{"tutorialId":1,"isCompleted":true}])"},
      {DBKey::USER_DB,
       R"({"gameQuestData":{"ListDailyQuest":[{"QuestRewards":[{"rewardType":9},
           {"rewardType":1,"type":2},{"rewardType":1,"Amount":5,"type":1}]}]}})",
       "gameQuestData.ListDailyQuest[0].QuestRewards[0]",
       R"([{"rewardType":1,"Amount":5,"type":1,"subType":0}])"},
      {DBKey::GAMEPLAY_DB, R"({"currentScore":-1})", "currentScore", R"("currentScore":0)"},
      {DBKey::SHOP_DB, R"({"userRoleStatus":3})", "userRoleStatus", R"("userRoleStatus":0)"},
      {DBKey::SHOP_DB, R"({"ListDailyPack":[{"Amount":-99}]})", "ListDailyPack[0].Amount",
       R"("Amount":0)"},
      {DBKey::FIREBASE_CONFIG_DB, R"({"adBreakConfig":{"currencyCostType":5,"SkipCost":7}})",
       "adBreakConfig.currencyCostType", R"("currencyCostType":1,"SkipCost":7)"},
      {DBKey::FIREBASE_CONFIG_DB, R"({"AdTotalGame":-9,"LimitBoosterUsed":-1})", "AdTotalGame",
       R"("AdTotalGame":0,"TotalAdBreak":0,"LimitBoosterUsed":-1)"},
  };
  for (const auto& [key, saved, member, repaired] : cases) {
    SCOPED_TRACE(saved);
    RestartWith(key, saved);
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(key), HasSubstr(member))));
    EXPECT_EQ(LastKept(key), saved);
    Stop();
    EXPECT_THAT(Stored(key), HasSubstr(repaired));
  }
}

// The replacement depends on the member. The login dates take the current time, the day stamps and
// the timer become empty, and the banner's session time becomes the first day of year 1.
TEST_F(DBControllerTest, AnUnreadableDateIsKeptAsideAndSetAnew) {
  struct Case {
    std::string_view key;
    const char* saved;
    const char* member;
    // The expected login stamps leave off the last digit of the seconds, so up to nine seconds may
    // pass between start and stamp.
    const char* stamped;
  };
  // A text counts as unreadable also when it has the right shape but names no real day, like the
  // 30th of February, or when it lacks the time of day.
  const Case cases[] = {
      {DBKey::USER_DB, R"({"userGameData":{"LoginTime":"2027-13-45T25:61:61"}})",
       "userGameData.LoginTime", R"("LoginTime":"2027-03-01T10:00:0)"},
      {DBKey::USER_DB, R"({"userGameData":{"ReLoginTime":"0001-01-01T00:000:0"}})",
       "userGameData.ReLoginTime", R"("ReLoginTime":"2027-03-01T10:00:0)"},
      {DBKey::USER_DB, R"({"userGameData":{"dailyUserData":{"DailyTime":"2027-02-30T10:00:00Z"}}})",
       "userGameData.dailyUserData.DailyTime", R"("dailyUserData":{"DailyTime":"",)"},
      {DBKey::USER_DB, R"({"userGameData":{"dayClock":{"TimeBeforeLeap":"then"}}})",
       "userGameData.dayClock.TimeBeforeLeap", R"("TimeBeforeLeap":"")"},
      {DBKey::USER_DB, R"({"gameQuestData":{"DailyTime":"yesterday"}})", "gameQuestData.DailyTime",
       R"("gameQuestData":{"DailyTime":"",)"},
      {DBKey::SHOP_DB, R"({"ListDailyPack":[{"Amount":1,"Day":1,"DailyTime":"03/01"}]})",
       "ListDailyPack[0].DailyTime", R"("Amount":1,"Day":1,"MaxPurchase":0,"DailyTime":""})"},
      {DBKey::FIREBASE_CONFIG_DB, R"({"InfiniteTimerDate":"soon","LoginDate":"2027-03-01"})",
       "InfiniteTimerDate, LoginDate", R"("InfiniteTimerDate":"","LoginDate":"2027-03-01T10:00:0)"},
      {DBKey::FIREBASE_CONFIG_DB, R"({"adSessionTimeStore":{"BannerSessionDateTime":"-"}})",
       "adSessionTimeStore.BannerSessionDateTime",
       R"("BannerSessionDateTime":"0001-01-01T00:00:00Z")"},
  };
  for (const auto& [key, saved, member, stamped] : cases) {
    SCOPED_TRACE(saved);
    RestartWith(key, saved);
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(key), HasSubstr(member))));
    EXPECT_EQ(LastKept(key), saved);
    Stop();
    EXPECT_THAT(Stored(key), HasSubstr(stamped));
  }
}

TEST_F(DBControllerTest, EveryDamagedTextIsKeptBesideThoseKeptBefore) {
  const std::string texts[] = {R"({"goldCoin":12)", R"({"silveCoin":-5})", "[1]"};
  const std::string keys[] = {"USER_DB.damaged", "USER_DB.damaged-2", "USER_DB.damaged-3"};
  // The first key is the beginning of the other two, so a plain search for it would match them as
  // well. A space or the end of the message must follow the key.
  const auto naming = [](const std::string& key) {
    return ElementsAre(testing::AnyOf(HasSubstr(key + ' '), testing::EndsWith(key)));
  };
  for (int number = 0; number < 3; ++number) {
    RestartWith(DBKey::USER_DB, texts[number]);
    EXPECT_THAT(TakeWarnings(), naming(keys[number]));
  }
  // A text kept already is not kept twice.
  RestartWith(DBKey::USER_DB, texts[1]);
  // The warning points to the copy that exists already, here the second, although a third was kept
  // after it.
  EXPECT_THAT(TakeWarnings(), naming(keys[1]));
  EXPECT_FALSE(device.store.HasKey("USER_DB.damaged-4"));
  for (int number = 0; number < 3; ++number) EXPECT_EQ(Stored(keys[number]), texts[number]);
}

// The first text is never given up, as it may hold the most progress; beyond the bound the oldest
// of the rest makes room.
TEST_F(DBControllerTest, TheFirstAndTheLatestKeptTextsStayWithinTheBound) {
  // Each start finds another text that cannot be read.
  const auto textOf = [](int start) { return fmt::format(R"({{"goldCoin":{})", start); };
  // Three more than fit, so three texts have to be dropped.
  const int starts = DBKey::kMostKeptTexts + 3;
  for (int start = 1; start <= starts; ++start) {
    SCOPED_TRACE(start);
    RestartWith(DBKey::USER_DB, textOf(start));
    // Given the full matcher type so that both arms of the conditional below can become the same
    // type.
    const testing::Matcher<std::string> dropping =
        HasSubstr("the oldest after the first is dropped");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(start > DBKey::kMostKeptTexts ? dropping : Not(dropping)));
  }
  EXPECT_EQ(Stored(DBKey::Damaged(DBKey::USER_DB, 1)), textOf(1));
  for (int number = 2; number <= DBKey::kMostKeptTexts; ++number) {
    // Texts 2, 3 and 4 were dropped, so number 2 holds text 5 and the last number holds the text
    // of the last start.
    EXPECT_EQ(Stored(DBKey::Damaged(DBKey::USER_DB, number)), textOf(number + 3));
  }
  EXPECT_FALSE(device.store.HasKey(DBKey::Damaged(DBKey::USER_DB, DBKey::kMostKeptTexts + 1)));
}

// The search for an equal text and for the next number must look past the gap at 3. "[4]" is found
// under number 4 and "[5]" goes to 5, so the order by age stays intact.
TEST_F(DBControllerTest, ATextIsKeptAfterTheLastWhereOneInTheMiddleIsGone) {
  Stop();
  // As though the third had been deleted by hand.
  for (const int number : {1, 2, 4}) {
    device.store.SetString(DBKey::Damaged(DBKey::USER_DB, number), fmt::format("[{}]", number));
  }
  RestartWith(DBKey::USER_DB, "[4]");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(DBKey::Damaged(DBKey::USER_DB, 4))));
  RestartWith(DBKey::USER_DB, "[5]");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(DBKey::Damaged(DBKey::USER_DB, 5))));
  EXPECT_FALSE(device.store.HasKey(DBKey::Damaged(DBKey::USER_DB, 3)));
}

TEST_F(DBControllerTest, TenTextsAreKeptWhereSomeInTheMiddleWereDeletedByHand) {
  constexpr auto kMost = static_cast<std::size_t>(DBKey::kMostKeptTexts);
  const auto textOf = [](int number) { return fmt::format("[{}]", number); };
  // Matches a single warning that tells what was done, the key that took the new text and how many
  // are now kept.
  const auto tells = [](std::string_view how, std::string_view key, std::size_t kept) {
    return ElementsAre(
        AllOf(HasSubstr(how), HasSubstr(key), HasSubstr(fmt::format("{} are kept", kept))));
  };
  const std::pair<std::string_view, std::vector<int>> deletedByHand[] = {{DBKey::USER_DB, {5}},
                                                                         {DBKey::SHOP_DB, {3, 8}}};
  for (const auto& [key, deleted] : deletedByHand) {
    SCOPED_TRACE(key);
    const auto keyOf = [key](int number) { return DBKey::Damaged(key, number); };
    const std::string last = keyOf(DBKey::kMostKeptTexts);
    Stop();
    std::vector<int> texts;
    // The list mirrors what should be kept, oldest first, and the numbers left out are the gaps in
    // the store.
    for (int number = 1; number <= DBKey::kMostKeptTexts; ++number) {
      if (std::ranges::count(deleted, number) > 0) continue;
      device.store.SetString(keyOf(number), textOf(number));
      texts.push_back(number);
    }
    // Each start finds another text that cannot be read. Those fill the places of the deleted
    // ones, and then one must go.
    for (std::size_t start = 0; start <= deleted.size(); ++start) {
      texts.push_back(DBKey::kMostKeptTexts + 1 + static_cast<int>(start));
      // The new text takes the last number even while a gap is left; the texts after a gap move
      // down to make that number free.
      RestartWith(key, textOf(texts.back()));
      EXPECT_THAT(TakeWarnings(),
                  texts.size() > kMost
                      ? tells("the oldest after the first is dropped", last, kMost)
                      : tells("those kept after a missing one move", last, texts.size()));
    }
    // The first and the latest.
    texts.erase(texts.begin() + 1);
    // For the first record the texts are now 1, 3, 4, 6 and so on to 12, in numbers 1 to 10
    // without a gap.
    for (int number = 1; number <= DBKey::kMostKeptTexts; ++number) {
      EXPECT_EQ(Stored(keyOf(number)), textOf(texts[number - 1])) << number;
    }
    EXPECT_FALSE(device.store.HasKey(keyOf(DBKey::kMostKeptTexts + 1)));
  }
}

TEST_F(DBControllerTest, AnImpossibleBlockIsDroppedWithAWarning) {
  // The good block in the text has neither a type nor a position, so this also checks that both
  // default to an ingredient at 0, 0.
  const IngredientBoardDB sound(BlockType::Ingredient, IngredientType::Ingredient5, {0, 0}, 2);
  // In turn: an unknown block type, an unknown ingredient, no ingredient, an unknown booster, size
  // 0, a size that fits an int but no real block, and a position off the board.
  for (const std::string block :
       {R"({"blockType":2,"size":1})", R"({"ingredientType":6,"size":1})", R"({"size":1})",
        R"({"blockType":1,"boosterType":4,"size":1})", R"({"ingredientType":1,"size":0})",
        R"({"ingredientType":1,"size":2147483647})",
        R"({"ingredientType":1,"size":1,"gridPos":{"y":-1}})"}) {
    SCOPED_TRACE(block);
    RestartWith(DBKey::GAMEPLAY_DB,
                R"({"boardDatas":[)" + block + R"(,{"ingredientType":5,"size":2},null]})");
    EXPECT_THAT(RunRecord().BoardDatas(), ElementsAre(sound));
    // The null at the end of the list goes as well, yet the one warning names entry 0.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("GAMEPLAY_DB: boardDatas[0]")));
  }
}

TEST_F(DBControllerTest, TheBarrierRisesAfterASecondAndALaterControllerGoes) {
  const UserDB* record = &UserRecord();
  // 0.9 and the 0.15 below make 1.05 seconds. Had the second controller started the wait anew, the
  // barrier would still be down at the end.
  Wait(0.9f);
  const Ref<DBController> second = World::Current().Scene().AddChild("Second").Add<DBController>();
  // The later controller removes itself, so the reference to it is empty, and the address of the
  // record shows that the first one still owns the data.
  EXPECT_FALSE(second);
  EXPECT_EQ(&UserRecord(), record);
  EXPECT_FALSE(DBController::IsInitialized());
  Wait(0.15f);
  EXPECT_TRUE(DBController::IsInitialized());
}

TEST_F(DBControllerTest, PlainValuesComeBackAsTheyWereSaved) {
  // Every value goes under the same key, so each saving replaces one of another type. EXPECT_TRUE
  // asks nothing of the type but a comparison, and the type's name tells which one failed.
  const auto roundTrip = []<class T>(T value) {
    DBController::Save("plain", value);
    EXPECT_TRUE(DBController::LoadDataByKey<T>("plain") == value) << typeid(T).name();
  };
  // 0.1f has no exact decimal form and must still return equal, and 2 to the power of 60 does not
  // fit into 32 bits.
  std::apply([&](auto... values) { (roundTrip(values), ...); },
             std::tuple(-7, true, 0.1f, std::int64_t{1} << 60, std::string("two words"),
                        Vec2i(1, -2), Vec3(0.1f, 2, 3), glm::quat(0.5f, 0.1f, 0.2f, 0.3f)));
  // An absent key gives an empty result rather than a 0, which a caller could not tell from a
  // saved 0.
  EXPECT_FALSE(DBController::LoadDataByKey<int>("absent"));
}

}  // namespace
}  // namespace sous
