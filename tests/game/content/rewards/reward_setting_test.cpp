/*
 * Checks how rewards and quests are looked up, using small assets written as JSON inside the
 * tests. Rewards are found by kind and value and take their icon from the game's catalogues, which
 * is why the fixture starts the game first. Quests are filtered by activity and ID, then drawn for
 * the day with the fixed ones in front.
 */
#include "game/content/rewards/reward_setting.h"

#include <set>

#include "engine/core/json_reader.h"
#include "game/content/rewards/quest_setting.h"
#include "game/content/so_container.h"
#include "support/game_test.h"

namespace sous {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::SizeIs;

class RewardAssetTest : public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    Frames();
  }

  static std::vector<std::string> Names(const std::vector<QuestAsset>& quests) {
    std::vector<std::string> names;
    for (const QuestAsset& quest : quests) names.push_back(quest->QuestName);
    return names;
  }
};

TEST_F(RewardAssetTest, RewardsAreFoundByKindAndWearTheCataloguesIcons) {
  // The booster names an icon of its own, but that is a fallback: the catalogue's icon wins while
  // the catalogue knows the booster. The skin reward is found through an overload of the currency
  // lookup that takes a skin type.
  const auto setting = FromJson<RewardSetting>(R"({"RewardSettings": [
    {"class": "BoosterRewardSO", "rewardType": "Booster", "boosterType": "GodSlice",
     "Icon": "icons/gift"},
    {"class": "CurrencyRewardSO", "rewardType": "Currency", "currencyType": "GoldCoin", "Amount": 7},
    {"class": "CharacterSkinRewardSO", "rewardType": "CharacterSkin", "characterType": "Leon",
     "characterSkinType": "Skin2"},
    {"class": "CharacterRewardSO", "rewardType": "Character", "characterType": "Leon"}]})",
                                               JsonRules::Asset);
  // Turns a missing reward into "none", so hits and misses are compared in the same way.
  const auto icon = [](const RewardSO* reward) {
    return reward ? reward->GetRewardItemData().Icon.Name() : "none";
  };

  EXPECT_EQ(setting.GetRewardSO(RewardType::Currency)->GetRewardItemData().Amount, 7);
  EXPECT_EQ(icon(setting.GetCurrencyRewardSO(CurrencyType::GoldCoin)), "icons/coin_gold");
  EXPECT_EQ(icon(setting.GetCharacterRewardSO(CharacterType::Leon)), "chefs/leon/icon_skin1");
  EXPECT_EQ(icon(setting.GetCurrencyRewardSO(CharacterSkinType::Skin2)), "chefs/leon/icon_skin2");
  EXPECT_EQ(icon(setting.GetBoosterRewardSO(BoosterType::GodSlice)), "boosters/god_slice");
  // Rewards of other kinds answer with these by default, and must not match.
  EXPECT_EQ(icon(setting.GetCurrencyRewardSO(CurrencyType::SilveCoin)), "none");
  EXPECT_EQ(icon(setting.GetBoosterRewardSO(BoosterType::Frozen)), "none");

  // With the catalogue emptied, the icon written in the asset comes through.
  SOContainer::Instance()->boosterMenu.boosters.clear();
  EXPECT_EQ(icon(setting.GetBoosterRewardSO(BoosterType::GodSlice)), "icons/gift");
}

TEST_F(RewardAssetTest, ARandomBoosterRewardDrawsEveryType) {
  BoosterRewardSO reward;
  reward.boosterRewardType = BoosterRewardType::Random;
  std::set<BoosterType> drawn;
  // Four types can come up; if they are equally likely, 200 draws practically cannot miss one.
  // RandomBooster is itself among the results, so callers must expect it.
  for (int sample = 0; sample < 200; ++sample) drawn.insert(reward.GetBoosterType());
  using enum BoosterType;
  EXPECT_THAT(drawn, ElementsAre(RandomBooster, Overheat, GodSlice, Frozen));
}

TEST_F(RewardAssetTest, QuestsKeepTheirOrderAndTheFirstActiveOneOfAnIdWins) {
  auto setting = FromJson<QuestSettingSO>(R"({"GameQuests": [
    {"class": "CustomerQuestSO", "UniqueId": "z", "QuestName": "off", "dailyQuestType": "RandomQuest"},
    {"class": "ComboQuestSO", "UniqueId": "z", "QuestName": "first", "Active": true,
     "dailyQuestType": "RandomQuest", "comboXType": "X4"},
    {"class": "BoosterQuestSO", "UniqueId": "z", "QuestName": "twin", "Active": true},
    {"class": "QuestDataSO", "UniqueId": "a", "QuestName": "fixed", "Active": true,
     "dailyQuestType": "FixedQuest"}]})",
                                          JsonRules::Asset);
  // Before initializing, the list drops the inactive "off" but still holds both active quests with
  // the ID "z".
  EXPECT_THAT(Names(setting.GetQuests()), ElementsAre("first", "twin", "fixed"));
  EXPECT_EQ(setting.GetQuestDataSO("z")->GetComboXType(), ComboXType::X4);

  setting.Initialize();
  // Initializing twice must change nothing further. If the second call added to the first, the
  // four quests without a quest type would be listed eight times below.
  setting.Initialize();
  EXPECT_THAT(Names(setting.GetQuests()), ElementsAre("first", "fixed"));
  // This grouping counts inactive quests and those with a repeated ID as well.
  EXPECT_THAT(setting.DictQuestType[QuestType::None], SizeIs(4));
  EXPECT_FALSE(setting.GetQuestDataSO("unknown"));

  // The number counts random quests on top of the fixed ones, and a negative number adds none.
  EXPECT_THAT(Names(setting.TakeRandomQuests(-1)), ElementsAre("fixed"));
  // The draw goes by the daily type and not by activity, so the inactive "off" may come up too.
  EXPECT_THAT(Names(setting.TakeRandomQuests(1)), ElementsAre("fixed", AnyOf("off", "first")));
  // Nine are asked for, but there are just two random quests to add to the fixed one, and neither
  // is repeated.
  EXPECT_THAT(setting.TakeRandomQuests(9), SizeIs(3));
}

}  // namespace
}  // namespace sous
