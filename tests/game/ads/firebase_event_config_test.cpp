/*
 * Follows settings from a server to the player's record. A loopback server inside the test answers
 * the game's regular requests, and the tests compare the record, the behaviour that depends on it
 * and the log. Good values take effect and outlast a restart, while a failed answer leaves the
 * record as it was and costs one line in the log. Most tests use the booster limit as the sign
 * that an answer has been applied, and look at other values only after it.
 */
#include <functional>

#include "engine/core/json_writer.h"
#include "game/ads/ad_flow.h"
#include "game/ads/ads_test.h"
#include "game/content/shop/iap_manager.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"
#include "sandbox/loopback_server.h"

namespace sous {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr float kUpdateInterval = HttpRemoteConfigService::kUpdateInterval;
/// At least this much of an address shows in a line of the log, which is shorter than that.
constexpr std::size_t kAddressShown = 150;
constexpr std::size_t kLongestLine = 1000;

class RemoteConfigTest : public AdsTest {
 public:
  void BootWithServer() { BootIntoGame({.remoteConfigUrl = server.Url()}); }

  /// All of the record that a server can change.
  static std::string RemoteValues() {
    // Joined into one text, so that a single comparison reveals a change in any of the four.
    const FirebaseConfigDB& record = RemoteRecord();
    return ToJson(record.adBreakConfig) + ToJson(record.activeGameConfig) +
           ToJson(record.firebaseGameConfig) + ToJson(record.LimitBoosterUsed);
  }

  [[nodiscard]] bool WaitForLimit(int limit, float patience = 5) {
    // Works as a signal only for a limit that differs from the current one; the default is 3.
    return WaitUntil([limit] { return RemoteRecord().LimitBoosterUsed == limit; }, patience);
  }

  // Belongs to the fixture and not to the app, so it keeps serving while a test boots the game
  // again.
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
    // 7 lies between the served steps 5 and 10 and yields the lower one.
    EXPECT_EQ(SOContainer::LevelSO().GetCurrentRankDataScore(7), 5);
    RunRecord().ResetForNewGameplay();
    EXPECT_EQ(RunRecord().UsesLeft(BoosterType::Frozen), 7);
    // Around the served break time of 20 seconds: not yet at 19, due at 21.
    Wait(19);
    EXPECT_FALSE(AdFlow::CanShowInterstialAd());
    Wait(2);
    EXPECT_TRUE(AdFlow::CanShowInterstialAd());

    // The second run finds no server, so the same results must come from the stored record.
    server.Close();
    BootWithServer();
  }
}

TEST_F(RemoteConfigTest, FollowsChangesButLeavesTheCountdownAloneWithoutOne) {
  // The first request fails, so the limit of 1 can only arrive with a later one. That is why the
  // patience exceeds a whole interval.
  server.Serve("", 503);
  BootWithServer();
  server.Serve(R"({"BoosterLimitConfig": {"LimitBoosterUsed": 1}})");
  ASSERT_TRUE(WaitForLimit(1, kUpdateInterval + 5));

  // An object without the member sets the limit to 0; it neither keeps the 1 nor returns to the
  // default.
  server.Serve(R"({"BoosterLimitConfig": {}, "AdBreakConfig": {"AdBreakTime": 150}})");
  ASSERT_TRUE(WaitForLimit(0, kUpdateInterval + 5));
  // The same values, which would restart the countdown if they counted as a change.
  server.Serve(R"({"AdBreakConfig": {"AdBreakTime": 150},   "BoosterLimitConfig": {}})");
  EXPECT_FALSE(AdFlow::CanShowInterstialAd());
  EXPECT_TRUE(WaitUntil(AdFlow::CanShowInterstialAd, 151));
  // One request met the error and two brought changes. The other two fetched equal values during
  // the wait, and the break still came within 151 seconds.
  EXPECT_EQ(server.RequestCount(), 5);

  server.Serve("<html>");
  device.log.Take();
  Wait(kUpdateInterval);
  EXPECT_THAT(device.log.Take(),
              Contains(AllOf(StartsWith("Error occurred while listening: InvalidAnswer: " +
                                        server.Url() + ": the answer is no JSON"),
                             Not(HasSubstr("\n")))));
  EXPECT_EQ(RemoteRecord().adBreakConfig.AdBreakTime, 150);
}

TEST_F(RemoteConfigTest, AServerThatSendsRubbishOrIsDownChangesNothingAndIsNamedOnOneLine) {
  const std::string good = R"({"BoosterLimitConfig": {"LimitBoosterUsed": 9}})";
  BootIntoGame();
  // Taken from a run without an address, as the state that each trouble below must leave
  // untouched.
  const std::string defaults = RemoteValues();
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  const std::string trusted = secure.CaFile();
  // A certificate signed as the client was told to trust, whose name curl quotes.
  LoopbackServer forger(LoopbackServer::Scheme::Https,
                        {.common = "127.0.0.1\nForged line \x1b[31m", .hostInAltName = false});
  // Far longer than a line of the log may be, so the address has to be shortened there.
  const std::string farAway = server.Url() + "?" + std::string(5'000, 'x');

  struct Trouble {
    const char* name;
    std::function<void()> cause;
    std::string url;
    std::string caFile;
    const char* told;
  };
  // The rows run in this order and share the servers. The last one closes the plain server, and
  // the addresses are read while the table is built, when it is still open.
  const Trouble troubles[] = {
      {"empty", [&] { server.Serve(""); }, server.Url(), "", "no JSON"},
      {"no object", [&] { server.Serve("[1, 2]"); }, server.Url(), "", "no JSON object"},
      {"cut short", [&] { server.Serve(good.substr(0, good.size() - 1)); }, server.Url(), "",
       "no JSON"},
      {"too deep", [&] { server.Serve(std::string(50'000, '[')); }, server.Url(), "", "no JSON"},
      {"too large", [&] { server.Serve(good + std::string(4'000'000, ' ')); }, server.Url(), "",
       "larger than"},
      {"error status", [&] { server.Serve(good, 500); }, server.Url(), "", "500"},
      {"a long address", [&] { server.Serve(good, 404); }, farAway, "", "404"},
      {"untrusted", [&] { secure.Serve(good); }, secure.Url(), "", "certificate"},
      {"sent to http",
       [&] {
         server.Serve(good);
         secure.ServeRaw(fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\n\r\n", server.Url()));
       },
       secure.Url(), trusted, "redirect to another scheme"},
      {"a forged name", [&] { forger.Serve(good); }, forger.Url(), forger.CaFile(),
       "does not match"},
      {"down", [&] { server.Close(); }, server.Url(), "", "connect"},
  };
  for (const Trouble& trouble : troubles) {
    SCOPED_TRACE(trouble.name);
    // Set up before the boot, so that the first request already meets it.
    trouble.cause();
    BootIntoGame({.remoteConfigUrl = trouble.url, .remoteConfigCaFile = trouble.caFile});
    Wait(15);
    EXPECT_EQ(RemoteValues(), defaults);
    const auto warnings = TakeWarnings();
    ASSERT_THAT(warnings, SizeIs(1));
    // Only the start of the address is compared, as the rest may be cut. Line breaks and escape
    // characters must be gone, even where the certificate's name brings them in.
    EXPECT_THAT(warnings[0],
                AllOf(StartsWith("FetchComplete was unsuccessful (LastFetchStatus: Failure): "),
                      HasSubstr(trouble.url.substr(0, kAddressShown)), HasSubstr(trouble.told),
                      Not(HasSubstr("\n")), Not(HasSubstr("\x1b"))));
    EXPECT_LT(warnings[0].size(), kLongestLine);
  }
  // Not sent on from https.
  EXPECT_EQ(server.RequestCount(), 7);
}

TEST_F(RemoteConfigTest, BadValuesAreSkippedOneByOne) {
  // Each section stands or falls as a whole. The break time of 5 would be fine alone, but 1e300
  // beside it fits no int, so the default of 60 stays, while the limit in the last section is
  // still applied.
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
  // The server was given nothing to serve, so the request has arrived but is still open. Banner,
  // products and the default limit must be there regardless, and stopping in this state must log
  // no warning.
  ASSERT_TRUE(WaitUntil([this] { return server.RequestCount() == 1; }));
  EXPECT_TRUE(BannerIsUp());
  EXPECT_FALSE(IAPManager::ListProducts().empty());
  EXPECT_EQ(RemoteRecord().LimitBoosterUsed, 3);
  Stop();
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RemoteConfigTest, NothingIsLoggedWithoutAnAddress) {
  BootIntoGame();
  // Drops the lines of the start, so that only the two intervals that follow are judged.
  device.log.Take();
  Wait(2 * kUpdateInterval);
  EXPECT_THAT(device.log.Take(), IsEmpty());
}

}  // namespace
}  // namespace sous
