#include "game/ads/ad_factory.h"
#include "game/content/shop/iap_manager.h"
#include "support/game_test.h"

namespace sous {
namespace {

using PeristentManangerTest = GameTest;

TEST_F(PeristentManangerTest, BuildsTheShopAfterAnalyticsOrWithoutIt) {
  struct Case {
    std::optional<AnalyticsStatus> analytics;
    float wait;
  };
  for (const auto& [analytics, wait] :
       {Case{AnalyticsStatus::Available, 0.1f}, Case{AnalyticsStatus::StorageUnavailable, 5},
        Case{std::nullopt, 5}}) {
    device.analytics.status = analytics;
    StartGame();
    ASSERT_TRUE(WaitUntil(AdFactory::Initialized));
    Wait(wait);
    EXPECT_TRUE(IAPManager::ListProducts().empty());
    Wait(0.2f);
    EXPECT_FALSE(IAPManager::ListProducts().empty());
  }
}

}  // namespace
}  // namespace sous
