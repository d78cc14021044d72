/*
 * Drives the running game from its home screen and checks what a press, a passing midnight or
 * plain waiting leaves behind: an open popup, a recorded sound or event, a saved counter, a tour,
 * the chef's speech. The tests start the game with StartAtHome and press buttons through the
 * fixture, whose Open also waits until the popup has opened. Calendar tests set device.clock,
 * while tests of delays let game time run with Wait and WaitUntil.
 */
#include "game/home/home_screen_test.h"

#include <fmt/core.h>

#include "game/common/calendar.h"
#include "game/guide/tutorial_manager.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

using testing::Contains;
using testing::Pair;

bool ChefSpeaks() { return Driver::ShowsText("new look"); }

TEST_F(HomeScreenTest, EachButtonSoundsAndOpensItsOwnPopup) {
  const std::vector<std::pair<std::string, PopupType>> cases{
      {"ButtonMenu", PopupType::SettingPopup},
      {"ButtonQuest", PopupType::QuestPopup},
      {"ButtonScore", PopupType::ScoreRankPopup},
      {"ButtonShop", PopupType::ShopPopup},
      {"ButtonRecipe", PopupType::RecipeMenuPopup},
      {"ButtonCharacterSkin", PopupType::CharacterSkinPopup}};
  StartAtHome();
  for (const auto& [button, type] : cases) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(WaitForButton(button));
    // Drops the sounds of earlier steps, so that the count of one below belongs to this press
    // alone.
    device.sound.TakePlayed();
    // A fatal assertion inside Open returns from Open only; this wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(Open(button, type));
    EXPECT_THAT(device.sound.TakePlayed(), Contains("open_popup").Times(1));
    PopupOf(type).PopupClosesItself();
  }
  EXPECT_THAT(device.analytics.Take(), Contains(Pair("OpenShop", "ButtonShop")).Times(1));
  EXPECT_THAT(device.sound.Active(),
              Contains(testing::Field(&RecordedSound::Playing::clip, "music_menu")));
}

TEST_F(HomeScreenTest, ACoinCounterOpensTheShopOnceAndSaysWhichItWas) {
  StartAtHome();
  for (const auto& [counter, source] :
       {std::pair("SilverCoinHUD", "SilverBar"), std::pair("GoldCoinHUD", "CoinBar")}) {
    SCOPED_TRACE(counter);
    ASSERT_NO_FATAL_FAILURE(Open(counter, PopupType::ShopPopup));
    // With the shop already open, the counter is tapped again wherever it still shows. The single
    // OpenShop event below proves that the second tap opened nothing.
    for (const ShownButton& shown : ShownButtons()) {
      if (shown.name == counter) TapAt(shown.center);
    }
    EXPECT_THAT(device.analytics.Take(), Contains(Pair("OpenShop", source)).Times(1));
    PopupOf(PopupType::ShopPopup).PopupClosesItself();
  }
}

TEST_F(HomeScreenTest, PlayCountsOneGameAndLoadsItWithoutTheCover) {
  StartAtHome();
  Press("ButtonPlay");
  EXPECT_EQ(World::Current().ActiveSceneName(), "GameScene");
  EXPECT_EQ(UserRecord().UserGameDB().TotalGame, 1);
  EXPECT_THAT(device.analytics.Take(), Contains(Pair("LevelPlay", "Play")).Times(1));
}

TEST_F(HomeScreenTest, AGameStartedJustAfterMidnightCountsForTheNewDayAndStaysCounted) {
  device.clock.SetUtc(ParseIsoText("2027-03-01T23:59:00Z").value());
  StartAtHome();
  ASSERT_TRUE(WaitUntil(QuestHandler::IsReady));
  // Two minutes pass on the clock, but the quest service was ready for the old day. Play is
  // pressed at once, before a wait could let the new day begin.
  device.clock.SetUtc(ParseIsoText("2027-03-02T00:01:00Z").value());
  VisitTheKitchen();
  ASSERT_TRUE(WaitUntil(QuestHandler::IsReady));

  // Read back from the store instead of from UserRecord, since the count has to survive in the
  // save.
  const UserDB saved = DBController::LoadDataByKey<UserDB>(DBKey::USER_DB).value();
  const DailyUserData& today = saved.userGameData.dailyUserData;
  EXPECT_EQ(today.TotalGame, 1);
  EXPECT_EQ(DateOf(ParseIsoText(today.DailyTime).value()).day, 2);
  EXPECT_TRUE(saved.gameQuestData.GetQuestData(*QuestHandler::gameQuest()->ListDailyQuest.front())
                  ->IsUnlocked)
      << "the day's first game";
}

TEST_F(HomeScreenTest, TheTourStartsWhenItIsNextUnlessTutorialsAreSkipped) {
  StartAtHome();
  UserRecord().GetTutorial(kHomeTourTutorial).isCompleted = false;
  for (const auto& [status, tours] : {std::pair("SkipTutorial", false), std::pair("None", true)}) {
    device.content.files["settings/debug.json"] =
        fmt::format(R"({{"_debugStatus": "{}"}})", status);
    World::Current().RequestScene("HomeScene");
    EXPECT_EQ(WaitUntil(TutorialManager::IsRunningTutorial, 2), tours) << status;
  }
}

TEST_F(HomeScreenTest, TheChefSpeaksEveryOtherFiveSecondsAndAClickPutsItOff) {
  StartAtHome();
  for (int round = 0; round < 2; ++round) {
    // The speech appears between 4.8 and 5.4 seconds, still stands 5 seconds later and is gone
    // within another 0.5. The second round shows that the silence is timed afresh from there.
    EXPECT_FALSE(WaitUntil(ChefSpeaks, 4.8f));
    ASSERT_TRUE(WaitUntil(ChefSpeaks, 0.6f));
    Wait(5);
    EXPECT_TRUE(ChefSpeaks());
    ASSERT_TRUE(WaitUntil(std::not_fn(ChefSpeaks), 0.5f));
  }
  // Three seconds of the silence are already used up. If the click did not restart the delay, the
  // speech would come about 2 seconds later, well inside the 4.8 that must stay silent.
  Wait(3);
  Tap("ButtonMenu");
  EXPECT_FALSE(WaitUntil(ChefSpeaks, 4.8f));
  EXPECT_TRUE(WaitUntil(ChefSpeaks, 0.6f));
}

TEST_F(HomeScreenTest, TheChefIsSilentUntilEveryTutorialIsCompleted) {
  constexpr int kTutorialWithoutScript = 9;
  StartAtHome();
  // The result is not needed: asking for the tutorial is what leaves the player with one that is
  // not completed.
  UserRecord().GetTutorial(kTutorialWithoutScript);
  World::Current().RequestScene("HomeScene");
  EXPECT_FALSE(WaitUntil(ChefSpeaks, 20));
  EXPECT_FALSE(TutorialManager::IsRunningTutorial());

  UserRecord().SetCompletedTutorial(kTutorialWithoutScript);
  EXPECT_FALSE(WaitUntil(ChefSpeaks, 4.8f));
  EXPECT_TRUE(WaitUntil(ChefSpeaks, 1.6f));
}

}  // namespace
}  // namespace sous
