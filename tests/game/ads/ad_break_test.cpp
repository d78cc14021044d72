/*
 * Drives the timed advertisement break from outside: setup boots into the game, a test makes a
 * break due by time or by games played, ends a game, and works the popup that may open. The
 * callback list `answers` is the gauge: it stays empty while a break holds the end of the game
 * back, and gets "game over" once the break lets go. Gold, analytics events and the poster show
 * what the break did meanwhile. Teardown demands that no warning was logged, so failures staged
 * here have to be quiet ones.
 */
#include <limits>

#include "game/ads/ad_break_popup.h"
#include "game/ads/ad_flow.h"
#include "game/ads/ads_test.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdBreakTest : public AdsTest {
 public:
  void SetUp() override { BootIntoGame(); }
  void TearDown() override { EXPECT_THAT(TakeWarnings(), IsEmpty()); }

  static AdBreakPopup& Popup() {
    return *GameplayPopupHandler::Instance()->GetPopupWithType<AdBreakPopup>(
        PopupType::AdBreakPopup);
  }
  static void SetGold(int gold) { UserRecord().goldCoin = gold; }

  /// Whether a break has opened.
  bool EndGame() {
    // Without a break the callback runs inside the call, so a list still empty afterwards means
    // that a break holds it. A name left from the game before would read as "no break", hence the
    // clearing.
    answers.clear();
    AdFlow::CheckAdBreak(Answer("game over"));
    return answers.empty();
  }

  /// `settings` are further members of the remote value.
  void OpenBreak(std::string_view settings = R"("SkipCost": 60)") {
    // The doubled braces are fmt's escape for single ones. The default gives {"AdBreakTime": 1,
    // "SkipCost": 60}, and the wait of 1.1 seconds just passes that one second.
    AdFlow::OnLoadAdEventConfig(fmt::format(R"({{"AdBreakTime": 1, {}}})", settings));
    Wait(1.1f);
    ASSERT_TRUE(EndGame());
  }

  void ExpectBreakIsOver() {
    // Twelve seconds outlast the usual countdown of ten, so a break that was only hidden would
    // bring up its poster or answer a second time by now.
    Wait(12);
    EXPECT_FALSE(PosterIsUp());
    EXPECT_TRUE(Popup().IsClosed());
    EXPECT_THAT(answers, ElementsAre("game over"));
  }
};

TEST_F(AdBreakTest, FallsDueEveryMinuteAndCountsDownToItsAdvertisement) {
  for (const int number : {1, 2}) {
    // The second round shows that time spent in a break does not count: with the ten seconds of
    // the first countdown added, these 58 would already make a break due.
    Wait(58);
    EXPECT_FALSE(EndGame());
    Wait(2);
    ASSERT_TRUE(EndGame());

    // Half a second moves each reading to the middle of a displayed second, away from the moment
    // at which the number changes.
    Wait(0.5f);
    for (int left = 10; left > 0; --left) {
      EXPECT_EQ(Popup().CountDownText->GetText(), std::to_string(left));
      EXPECT_FALSE(PosterIsUp());
      Wait(1);
    }
    EXPECT_TRUE(PosterIsUp());
    WatchAd();
    EXPECT_THAT(answers, ElementsAre("game over"));
    EXPECT_THAT(TakeEvents(),
                ElementsAre(fmt::format("AdBreak={}", number), "ShowInterstitialAd=True",
                            "InterstitialAdImpression=True", "RequestInterstitialAd=True"));
  }
}

TEST_F(AdBreakTest, CanCountGamesInsteadOfSeconds) {
  AdFlow::OnLoadAdEventConfig(R"({"adBreakType": 2, "AdBreakTime": 3})");
  std::vector<int> breaks;
  for (int game = 1; game <= 11; ++game) {
    QuestHandler::AddTotalGame();
    if (!EndGame()) continue;
    breaks.push_back(game);
    // Continuing skips the countdown. The advertisement must be closed before the next round,
    // which ends another game.
    Press("ContinueButton");
    WatchAd();
  }
  // The first break comes with the third game. After that three games without one, such as 4, 5
  // and 6, lie between two breaks.
  EXPECT_THAT(breaks, ElementsAre(3, 7, 11));
}

TEST_F(AdBreakTest, NeverComesWhenSwitchedOff) {
  // The plus turns each lambda into a plain function pointer, which gives the list a single
  // element type.
  for (const auto switchOff : {
           +[] { AdFlow::Instance()->ActiveAdBreak = false; },
           +[] { AdFlow::OnLoadAdEventConfig(R"({"adBreakType": 0})"); },
           +[] { AdFlow::OnLoadAdEventConfig(R"({"AdBreakTime": 2147483647})"); },
           +[] { ShopRecord().SetPurchaseRemovedAd(); },
       }) {
    BootIntoGame();
    // Starts each case from a value without members, so that a switch made by the case before,
    // such as type 0, is not what keeps the break away.
    AdFlow::OnLoadAdEventConfig("{}");
    switchOff();
    Wait(70);
    EXPECT_FALSE(EndGame());
  }
}

TEST_F(AdBreakTest, IsSkippedForGoldOnlyByThoseWhoHaveIt) {
  SetGold(59);
  OpenBreak();
  Press("SkipAdButton");
  Wait(1);
  EXPECT_TRUE(ShowsText("You dont have enough 60 Golds"));
  Press("btnConfirm");
  EXPECT_EQ(UserRecord().goldCoin, 59);
  EXPECT_EQ(Popup().CountDownText->GetText(), "9");

  // 130 would pay the price of 60 twice. A second charge by the extra tap would leave 10 instead
  // of 70.
  SetGold(130);
  Press("SkipAdButton");
  Tap("SkipAdButton");
  ExpectBreakIsOver();
  EXPECT_EQ(UserRecord().goldCoin, 70);
  EXPECT_THAT(TakeEvents(), ElementsAre("AdBreak=1", "SkipAdBreakByGold=60"));
}

TEST_F(AdBreakTest, TheGameGoesOnWhenTheAdvertisementFails) {
  for (const Condition trouble : {Condition::NoFill, Condition::Fail}) {
    device.ads.condition = trouble;
    OpenBreak();
    Press("ContinueButton");
    ExpectBreakIsOver();
    EXPECT_THAT(TakeEvents(), Contains("ShowInterstitialAd=False").Times(1));
  }
}

TEST_F(AdBreakTest, ASecondPressNeitherChargesNorClosesTwice) {
  SetGold(100);
  // With 100 gold a skip for 60 could be paid, so an unchanged sum proves that the second tap was
  // ignored and not merely refused for lack of gold.
  for (const std::string_view second : {"ContinueButton", "SkipAdButton"}) {
    OpenBreak();
    Press("ContinueButton");
    Tap(second);
    WatchAd();
    ExpectBreakIsOver();
    EXPECT_EQ(UserRecord().goldCoin, 100);
  }
}

TEST_F(AdBreakTest, SurvivesAnyRemoteNumber) {
  // Zero and the smallest int both count as a countdown that is already over: the poster is up
  // within a tenth of a second.
  for (const int seconds : {0, std::numeric_limits<int>::min()}) {
    OpenBreak(fmt::format(R"("CountDownTime": {})", seconds));
    EXPECT_TRUE(WaitUntil(PosterIsUp, 0.1f));
    WatchAd();
    ExpectBreakIsOver();
  }

  SetGold(5);
  OpenBreak(R"("CountDownTime": 2147483647, "SkipCost": -2147483648)");
  Wait(2.5f);
  // The text drops by one per second from its start, so 997 after 2.5 seconds means that the
  // largest int was cut to 999. The negative price becomes 0, and skipping must not add gold to
  // the 5.
  EXPECT_EQ(Popup().CountDownText->GetText(), "997");
  EXPECT_EQ(Popup().CurrencyPriceSkipText->GetText(), "0");
  Press("SkipAdButton");
  ExpectBreakIsOver();
  EXPECT_EQ(UserRecord().goldCoin, 5);
}

}  // namespace
}  // namespace sous
