#include <functional>

#include "engine/core/json_writer.h"
#include "game/ads/ad_flow.h"
#include "game/ads/ads_test.h"
#include "game/content/shop/iap_manager.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"
#include "support/loopback_server.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kUpdateInterval = HttpRemoteConfigService::kUpdateInterval;

class RemoteConfigTest : public AdsTest {
 public:
  void BootWithServer() { BootIntoGame({.remoteConfigUrl = server.Url()}); }

  /// All of the record that a server can change.
  static std::string RemoteValues() {
    const FirebaseConfigDB& record = RemoteRecord();
    return ToJson(record.adBreakConfig) + ToJson(record.activeGameConfig) +
           ToJson(record.firebaseGameConfig) + ToJson(record.LimitBoosterUsed);
  }

  [[nodiscard]] bool WaitForLimit(int limit, float patience = 5) {
    return WaitUntil([limit] { return RemoteRecord().LimitBoosterUsed == limit; }, patience);
  }

  LoopbackServer server;
};

TEST_F(RemoteConfigTest, ChangesRanksBoosterLimitAndBreakTimingForGood) {
  // A value may be an object, or a text that holds one.
  server.Serve(R"({
    "ActiveGameConfig": {"firebaseGameConfigType": 1},
    "GameConfig": {"ListScore": [0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55]},
    "AdBreakConfig": "{\"AdBreakTime\": 20}",
    "BoosterLimitConfig": {"LimitBoosterUsed": 7, "Unknown": true},
    "Unknown": [1]
  })");
  BootWithServer();
  ASSERT_TRUE(WaitForLimit(7));
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(SOContainer::LevelSO().GetCurrentRankDataScore(7), 5);
    RunRecord().ResetForNewGameplay();
    EXPECT_EQ(RunRecord().UsesLeft(BoosterType::Frozen), 7);
    Wait(19);
    EXPECT_FALSE(AdFlow::CanShowInterstialAd());
    Wait(2);
    EXPECT_TRUE(AdFlow::CanShowInterstialAd());

    server.Close();
    BootWithServer();
  }
}

TEST_F(RemoteConfigTest, FollowsChangesButLeavesTheCountdownAloneWithoutOne) {
  server.Serve("", 503);
  BootWithServer();
  server.Serve(R"({"BoosterLimitConfig": {"LimitBoosterUsed": 1}})");
  ASSERT_TRUE(WaitForLimit(1, kUpdateInterval + 5));

  server.Serve(R"({"BoosterLimitConfig": {}, "AdBreakConfig": {"AdBreakTime": 150}})");
  ASSERT_TRUE(WaitForLimit(0, kUpdateInterval + 5));
  EXPECT_FALSE(AdFlow::CanShowInterstialAd());
  EXPECT_TRUE(WaitUntil(AdFlow::CanShowInterstialAd, 151));
  EXPECT_EQ(server.RequestCount(), 5);

  server.Serve("<html>");
  device.log.Take();
  Wait(kUpdateInterval);
  EXPECT_THAT(device.log.Take(), Contains("Error occurred while listening: InvalidAnswer"));
  EXPECT_EQ(RemoteRecord().adBreakConfig.AdBreakTime, 150);
}

TEST_F(RemoteConfigTest, AServerThatSendsRubbishOrIsDownChangesNothing) {
  const std::string good = R"({"BoosterLimitConfig": {"LimitBoosterUsed": 9}})";
  BootIntoGame();
  const std::string defaults = RemoteValues();

  const std::pair<const char*, std::function<void()>> troubles[] = {
      {"empty", [&] { server.Serve(""); }},
      {"no object", [&] { server.Serve("[1, 2]"); }},
      {"cut short", [&] { server.Serve(good.substr(0, good.size() - 1)); }},
      {"too deep", [&] { server.Serve(std::string(50'000, '[')); }},
      {"too large", [&] { server.Serve(good + std::string(4'000'000, ' ')); }},
      {"error status", [&] { server.Serve(good, 500); }},
      {"down", [&] { server.Close(); }},
  };
  for (const auto& [name, cause] : troubles) {
    SCOPED_TRACE(name);
    cause();
    BootWithServer();
    Wait(15);
    EXPECT_EQ(RemoteValues(), defaults);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
  }
}

TEST_F(RemoteConfigTest, BadValuesAreSkippedOneByOne) {
  server.Serve(R"({
    "ActiveGameConfig": null,
    "GameConfig": {"ListScore": ["many"]},
    "AdBreakConfig": {"AdBreakTime": 5, "CountDownTime": 1e300},
    "BoosterLimitConfig": {"LimitBoosterUsed": 2}
  })");
  BootWithServer();
  ASSERT_TRUE(WaitForLimit(2));
  EXPECT_THAT(RemoteRecord().firebaseGameConfig.ListScore, IsEmpty());
  EXPECT_EQ(RemoteRecord().adBreakConfig.AdBreakTime, 60);
}

TEST_F(RemoteConfigTest, ASlowServerHoldsNothingUp) {
  BootWithServer();
  ASSERT_TRUE(WaitUntil([this] { return server.RequestCount() == 1; }));
  EXPECT_TRUE(BannerIsUp());
  EXPECT_FALSE(IAPManager::ListProducts().empty());
  EXPECT_EQ(RemoteRecord().LimitBoosterUsed, 3);
  Stop();
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RemoteConfigTest, NothingIsLoggedWithoutAnAddress) {
  BootIntoGame();
  device.log.Take();
  Wait(2 * kUpdateInterval);
  EXPECT_THAT(device.log.Take(), IsEmpty());
}

}  // namespace
}  // namespace sous
