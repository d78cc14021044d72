/*
 * Feeds texts to the mission table and reward parsers, alone or as the table of a running game,
 * and follows what becomes of them as rows, quests, warnings and payments. A faulty line discards
 * the whole table, while a faulty reward affects just that reward and leaves its quest in place.
 * Tests that go through the game set the table, settle at home and then read quests and warnings,
 * in that order.
 */
#include "game/progress/mission_table.h"

#include <set>

#include <fmt/format.h>

#include "game/progress/progress_test.h"

namespace sous {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;
using testing::SizeIs;

using MissionTableTest = ProgressTest;

TEST_F(MissionTableTest, MatchesColumnsByNameAndReadsEnumeratorsByNameOrNumber) {
  // Cells are matched through the header, so Notes is ignored, and the missing Amount and
  // QuestRewards stay at 0 and empty. The spaces around 12, the blank line and the spare cell do
  // no harm; 2 and 14 are enumerator numbers.
  const auto rows = ParseMissionTable(
      "Target,Notes,QuestItemType,UniqueId,Active,QuestType\r\n"
      " 12 ,anything,WatchAd,a,TRUE,2\r\n\r\n"
      "-1,,14,b,false,DailyQuest,spare cell\n");

  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].UniqueId, "a");
  EXPECT_EQ(rows[0].Target, 12);
  EXPECT_EQ(rows[0].QuestItemType, QuestItemType::WatchAd);
  EXPECT_EQ(rows[0].QuestType, QuestType::AchievementQuest);
  EXPECT_TRUE(rows[0].Active);
  EXPECT_EQ(rows[1].QuestItemType, QuestItemType::ExchangeCurrency);
  EXPECT_EQ(rows[1].Amount, 0);
  EXPECT_EQ(rows[1].QuestRewards, "");
}

TEST_F(MissionTableTest, ABadLineIsLoggedAndLeavesTheGameWithoutQuestsButWithItsSave) {
  constexpr std::size_t kHugeLine = 1'000'000;
  constexpr std::size_t kLongestLog = 300;
  const std::string good = "play,Play,DailyQuest,FixedQuest,TotalGame,Total,1,1,5 gold\n";
  // The lines have too few cells, an unknown enumerator name or number (14 is still valid, 15 is
  // not), a target one above the largest 32-bit int, a fraction or nothing where a number belongs,
  // or bytes that are not UTF-8. The last three hold control characters or a million digits, which
  // the log has to escape or cut short.
  const std::pair<std::string, std::string> cases[] = {
      {"short,Play,DailyQuest", "short,Play,DailyQuest"},
      {"x,Play,Weekly,None,TotalGame,Total,1,1,", "QuestType in x,Play,Weekly,None,"},
      {"x,Play,1,1,15,Total,1,1,", "QuestItemType in x,Play,1,1,15,"},
      {"x,Play,1,1,1,Total,1,2147483648,", "Target in x,"},
      {"x,Play,1,1,1,Total,1.5,1,", "Amount in x,"},
      {"x,Play,1,1,1,Total,,1,", "Amount in x,"},
      {"x,Caf\xE9,1,1,1,Total,1,1,", "UTF-8"},
      {"x,Play \x1b[2J\a,Weekly,None,TotalGame,Total,1,1,",
       "QuestType in \"x,Play \\x1b[2J\\x07,Weekly,"},
      {"x,Play,1,1,1,Total,1," + std::string(kHugeLine, '7') + ",",
       "Target in \"x,Play,1,1,1,Total,1,777"},
      {"short\x1b[2J,Play", "too few cells in \"short\\x1b[2J,Play\""},
  };
  UseTable(good);
  SettleAtHome();
  const auto play = Quest("play");
  // Meets the quest's target of 1. The claim at the very end shows that this progress outlives the
  // faulty tables.
  QuestHandler::AddTotalGame();

  for (const auto& [line, complaint] : cases) {
    SCOPED_TRACE(line);
    // The good line comes first, yet its quest has to vanish along with the bad line.
    UseTable(good + line);
    SettleAtHome();
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(complaint), Not(HasSubstr("\x1b")),
                                                  SizeIs(Lt(kLongestLog)))));
    EXPECT_THAT(Listed(QuestType::DailyQuest), IsEmpty());
    EXPECT_FALSE(QuestHandler::HasQuestUnlocked());
    EXPECT_FALSE(QuestHandler::ClaimQuest(*play));
    QuestHandler::AddTotalGame();
  }

  UseTable(good);
  SettleAtHome();
  EXPECT_TRUE(QuestHandler::ClaimQuest(*play));
}

TEST_F(MissionTableTest, ARewardThatGivesNothingIsNamedWithItsLineAndTheRestIsPaid) {
  // The empty entry between two semicolons passes without a warning, while booster without a
  // number is reported and gives nothing.
  UseTable(
      "play,Play,DailyQuest,FixedQuest,TotalGame,Total,1,1,5 gold;100 bananas;;booster;-5 "
      "bananas\n");
  SettleAtHome();
  EXPECT_THAT(
      TakeWarnings(),
      ElementsAre(
          AllOf(HasSubstr("missions.txt: unknown reward \"100 bananas\""), HasSubstr("play,Play,")),
          HasSubstr("unknown reward booster in"), HasSubstr("unknown reward \"-5 bananas\" in")));
  ASSERT_THAT(Listed(QuestType::DailyQuest), ElementsAre("play"));
  const auto rewards = Quest("play")->QuestRewards;
  ASSERT_EQ(rewards.size(), 1);
  EXPECT_EQ(rewards[0]->GetCurrencyType(), CurrencyType::GoldCoin);
  EXPECT_EQ(rewards[0]->Amount, 5);
}

TEST_F(MissionTableTest, ARewardWhoseAmountCannotBePaidAsWrittenIsNamedWithWhatItPays) {
  // The amount is the leading run of minus signs and digits, as the table has always read it.
  const struct {
    const char* reward;
    int silver;
    int gold;
  } cases[] = {
      {"99999999999999999999 silver", 0, 0},
      {"-500 silver", 0, 0},
      {"1e99 gold", 0, 1},
      {"2.5 gold", 0, 2},
      {"+7 silver", 0, 0},
      {"100 000 gold", 0, 0},
  };
  int games = 0;
  for (const auto& [reward, silver, gold] : cases) {
    SCOPED_TRACE(reward);
    // Games add up over the rounds, so round n uses a target of n and an id of its own: the third
    // quest is met by the third game.
    const std::string id = fmt::format("games{}", ++games);
    UseTable(
        fmt::format("{0},Play,AchievementQuest,None,TotalGame,Total,1,{1},"
                    "3 silver;{2};2 gold\n",
                    id, games, reward));
    SettleAtHome();
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(AllOf(HasSubstr(fmt::format("missions.txt: reward \"{}\" cannot be "
                                                        "paid as written, so it gives {}, in ",
                                                        reward, silver + gold)),
                                  HasSubstr(fmt::format("{},Play,", id)))));
    // A copy, so that the payments show up as a difference. The 3 silver before the tested entry
    // and the 2 gold after it have to be paid in full.
    const UserDB before = Saved();
    QuestHandler::AddTotalGame();
    ASSERT_TRUE(QuestHandler::ClaimQuest(*Quest(id)));
    EXPECT_EQ(Saved().silveCoin - before.silveCoin, 3 + silver);
    EXPECT_EQ(Saved().goldCoin - before.goldCoin, 2 + gold);
  }
}

TEST_F(MissionTableTest, PrefersTheContentFolderThenTheApplicationFolderThenTheBuiltInCopy) {
  const auto firstId = [] { return ReadMissionTable(kMissionTableName).at(0).UniqueId; };
  // Read before the other two sources are filled, so this is the id from the built-in copy.
  const std::string shipped = firstId();

  device.content.files["missions.txt"] = "UniqueId\ncontent";
  device.content.applicationFiles["StreamingAssets/missions.txt"] = "UniqueId\napplication";
  EXPECT_EQ(firstId(), "content");
  device.content.files["missions.txt"].reset();
  EXPECT_EQ(firstId(), "application");
  device.content.applicationFiles["StreamingAssets/missions.txt"].reset();
  EXPECT_EQ(firstId(), shipped);
  EXPECT_THAT(ReadMissionTable("no such text"), IsEmpty());
}

TEST_F(MissionTableTest, RewardTextsGiveCoinsAndDifferentUsableBoosters) {
  // A number counts only in front, so gold 100 gives 0, while 1e99 reads as 1 and 2.5 as 2. An
  // entry that names both coins pays gold, and a booster can come on top of a coin.
  const std::pair<const char*, const char*> cases[] = {
      {"100 gold;50 silver;2 booster", "100 GoldCoin,50 SilveCoin,booster,booster"},
      {"Gold;gold 100;-5 SILVER", "0 GoldCoin,0 GoldCoin,0 SilveCoin"},
      {";; 7 silver and gold;", "7 GoldCoin"},
      {"1 booster with silver", "1 SilveCoin,booster"},
      {"5 Booster", "booster,booster,booster"},
      {"booster;-1 booster;3 gems", ""},
      {"99999999999 gold", "0 GoldCoin"},
      {"1e99 gold;2.5 silver;100gold;007 silver;-1 booster;1e2 booster",
       "1 GoldCoin,2 SilveCoin,100 GoldCoin,7 SilveCoin,booster"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::vector<std::string> given;
    // Starts with RandomBooster inside, so the insert below fails for that value as well as for a
    // repeated booster. Asking for 5 yields three, each a different one.
    std::set boosters{BoosterType::RandomBooster};
    for (const auto& reward : ParseQuestRewards(text)) {
      if (reward->rewardType == RewardType::Currency) {
        given.push_back(fmt::format("{} {}", reward->Amount, EnumName(reward->GetCurrencyType())));
        continue;
      }
      given.emplace_back("booster");
      EXPECT_EQ(reward->Amount, 1);
      EXPECT_TRUE(boosters.insert(reward->GetBoosterType()).second);
    }
    EXPECT_EQ(fmt::format("{}", fmt::join(given, ",")), expected);
  }
}

}  // namespace
}  // namespace sous
