/*
 * Adds, spends and unlocks through DBMappingMain and reads the results from the save, in one test
 * as each coin is announced and in the other after a restart.
 */
#include "game/progress/db_mapping_main.h"

#include "game/common/event_dispatcher.h"
#include "game/progress/progress_test.h"

namespace sous {
namespace {

using testing::ElementsAre;

using DBMappingMainTest = ProgressTest;

TEST_F(DBMappingMainTest, APriceIsPaidInFullOrNotAtAllAndOnlyItsCoinIsAnnounced) {
  // What a counter would show when it is told.
  std::vector<int> gold;
  std::vector<int> silver;
  // The save is read inside the callback, so the new amount has to be stored before the event goes
  // out.
  EventDispatcher::Register(EventId::CurrencyGoldCoin, EventCallback::Unowned([&](const std::any&) {
                              gold.push_back(Saved().goldCoin);
                            }));
  EventDispatcher::Register(
      EventId::CurrencySilveCoin,
      EventCallback::Unowned([&](const std::any&) { silver.push_back(Saved().silveCoin); }));

  DBMappingMain::AddCurrency(CurrencyType::SilveCoin, 100);
  // Adding 0 is announced as well, hence the second 100 in silver.
  DBMappingMain::AddCurrency(CurrencyType::SilveCoin, 0);
  DBMappingMain::AddCurrency(CurrencyType::GoldCoin, 59);
  // Despite its name this call also pays: 60 out of 59 is refused with no change and no event,
  // while 59 takes the coins down to 0 and announces it.
  EXPECT_FALSE(DBMappingMain::CanSpendCurrency(CurrencyType::GoldCoin, 60));
  EXPECT_TRUE(DBMappingMain::CanSpendCurrency(CurrencyType::GoldCoin, 59));

  EXPECT_THAT(gold, ElementsAre(59, 0));
  EXPECT_THAT(silver, ElementsAre(100, 100));
}

TEST_F(DBMappingMainTest, StockAndUnlocksAreThereAfterARestart) {
  DBMappingMain::AddBooster(BoosterType::GodSlice, 5);
  DBMappingMain::SpendBooster(BoosterType::GodSlice, 2);
  DBMappingMain::UnlockCharacter(CharacterType::Leon);
  DBMappingMain::UnlockCharacter(CharacterType::Celeste, CharacterSkinType::Skin2);
  DBMappingMain::UnlockRecipeSkin(RecipeSkinType::RecipeSkin_2);
  DBMappingMain::RemoveAd();
  RestartApp();

  // Looked up only after the restart, so a change that was not saved would be missing.
  UserDB& user = UserRecord();
  EXPECT_EQ(user.GetBooster(BoosterType::GodSlice).stockAmount, 3);
  // Counts the one spending call, not the two boosters it took.
  EXPECT_EQ(user.userGameData.TotalBoosterUsed, 1);
  EXPECT_TRUE(user.CheckUnlockDefault(CharacterType::Leon));
  EXPECT_FALSE(user.GetCharacterSkin(CharacterType::Leon, CharacterSkinType::Skin2).skin.unlocked);
  EXPECT_TRUE(
      user.GetCharacterSkin(CharacterType::Celeste, CharacterSkinType::Skin2).skin.unlocked);
  EXPECT_TRUE(user.GetRecipeSkin(RecipeSkinType::RecipeSkin_2).unlocked);
  EXPECT_TRUE(ShopRecord().IsPremiumUser());
}

}  // namespace
}  // namespace sous
