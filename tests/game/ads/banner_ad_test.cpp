/*
 * Checks when the banner may show and how often it is replaced. Scene, tutorial, purchase and the
 * remote setting decide about it, and the tests change one of these, let time pass and look at the
 * overlay. Replacements are counted from the analytics events, read straight from the device
 * because `TakeEvents` leaves out those about the banner.
 */
#include <limits>

#include "game/ads/ad_flow.h"
#include "game/ads/ads_test.h"
#include "game/progress/db_mapping_main.h"

namespace sous {
namespace {

class BannerAdTest : public AdsTest {
 public:
  long TakeCountOf(const std::string& name, const std::string& value) {
    // Taking empties the device's list, other names included. A call therefore counts since the
    // last one, and two names cannot be counted over the same stretch.
    return std::ranges::count(device.analytics.Take(), std::pair(name, value));
  }
};

TEST_F(BannerAdTest, WaitsForTheLoadingScreenAndTheTutorialToEnd) {
  Boot();
  Wait(5);
  EXPECT_FALSE(BannerIsUp());

  BeginTutorial();
  Wait(1);
  EnterGame();
  Wait(5);
  EXPECT_FALSE(BannerIsUp());

  EndTutorial();
  EXPECT_TRUE(WaitUntil(BannerIsUp, 1));
  LoadScene(std::string(kFirstSceneName));
  EXPECT_FALSE(BannerIsUp());
  // Entering the game again brings the banner back without waiting for a countdown.
  EnterGame();
  EXPECT_TRUE(BannerIsUp());
}

TEST_F(BannerAdTest, GoesForGoodWhenAdvertisementsAreRemoved) {
  BootIntoGame();
  ASSERT_TRUE(BannerIsUp());
  DBMappingMain::RemoveAd();
  EventDispatcher::Push(EventId::StopAdServices);
  EXPECT_FALSE(BannerIsUp());

  EnterGame();
  EXPECT_FALSE(WaitUntil(BannerIsUp, 70));
}

TEST_F(BannerAdTest, IsNeitherReplacedNorRequestedWhileNotAllowed) {
  // Four times the default of 30 seconds, and 10 to spare.
  constexpr float kFourCountdowns = 130;
  BootIntoGame();
  BeginTutorial();
  device.analytics.Take();
  Wait(kFourCountdowns);
  EXPECT_EQ(TakeCountOf("RequestBannerAd", "True"), 0) << "during a tutorial";

  // The countdown runs on, and replaces the banner again once it is allowed.
  EndTutorial();
  // Wherever the countdown stands, one full length of it contains one end, hence a single request.
  Wait(AdFlow::BannerAdTime);
  EXPECT_EQ(TakeCountOf("RequestBannerAd", "True"), 1);

  DBMappingMain::RemoveAd();
  EventDispatcher::Push(EventId::StopAdServices);
  device.analytics.Take();
  Wait(kFourCountdowns);
  EXPECT_EQ(TakeCountOf("RequestBannerAd", "True"), 0) << "without advertisements";
  EXPECT_FALSE(BannerIsUp());
}

TEST_F(BannerAdTest, ComesBackAfterAFailedLoad) {
  BootIntoGame();
  device.ads.condition = Condition::NoFill;
  // One second more than a countdown: the old banner is taken down although its replacement fails
  // to load. The next countdown tries again.
  Wait(31);
  EXPECT_FALSE(BannerIsUp());
  EXPECT_EQ(TakeCountOf("RequestBannerAd", "False"), 1);

  device.ads.condition = Condition::Ok;
  EXPECT_TRUE(WaitUntil(BannerIsUp, 30));
}

TEST_F(BannerAdTest, IsReplacedAsOftenAsConfigured) {
  using Limits = std::numeric_limits<int>;
  BootIntoGame();
  // In 65 seconds a time of 10 gives 6 replacements. Zero and negative numbers fall back to 30
  // seconds, which gives 2, and the largest int just keeps the first banner up.
  for (const auto& [seconds, replacements] :
       {std::pair{10, 6}, {0, 2}, {Limits::min(), 2}, {Limits::max(), 0}}) {
    AdFlow::OnLoadAdEventConfig(fmt::format(R"({{"BannerAdTime": {}}})", seconds));
    Wait(65);
    EXPECT_EQ(TakeCountOf("BannerAdImpression", "True"), replacements) << seconds;
    EXPECT_TRUE(BannerIsUp());
  }
}

}  // namespace
}  // namespace sous
