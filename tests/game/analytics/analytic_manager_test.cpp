/*
 * Tests the path of an event from the static logging functions through the configured services to
 * the device. Each test starts the manager with shipped or given settings, logs, and takes what
 * has arrived. The records outlast a restart of the manager and remember which events were already
 * sent once and when the player last logged in, so tests move the clock and restart to probe them.
 * Some events go out at once, others wait in a queue until the start or end events are logged.
 */
#include "game/analytics/analytic_manager.h"

#include <array>

#include "support/records_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class AnalyticManagerTest : public RecordsTest {
 protected:
  /// With the shipped settings, unless others are given.
  void StartAnalytics(const char* settings = nullptr) {
    // Settings given to an earlier start would otherwise stay and replace the shipped ones.
    device.content.files.clear();
    if (settings) device.content.files["settings/analytics.json"] = settings;
    Restart();
    // The restart has made a new scene, so the manager is added again. Its settings are loaded
    // before it is initialized, as they name the services to start.
    World::Current().Scene().AddChild("AnalyticManager").Add<AnalyticManager>().LoadAssets();
    AnalyticManager::Initialize();
  }

  auto TakeEvents() { return device.analytics.Take(); }
};

TEST_F(AnalyticManagerTest, ItIsReadyShortlyAfterTheCheckButHoldsNoEventBack) {
  // No status at all stands for a check that has not answered yet, unlike one that answered with a
  // failure.
  device.analytics.status.reset();
  StartAnalytics();
  Wait(2);
  AnalyticManager::LogEvent(AnalyticEventKey::LevelPlay, "Play");
  EXPECT_THAT(TakeEvents(), ElementsAre(Pair("LevelPlay", "Play")));

  device.analytics.status = AnalyticsStatus::Available;
  // Readiness follows the answer with a short delay: not yet after 0.05 seconds, but there after
  // 0.15.
  Wait(0.05f);
  EXPECT_FALSE(AnalyticManager::Initialized());
  Wait(0.1f);
  EXPECT_TRUE(AnalyticManager::Initialized());
}

TEST_F(AnalyticManagerTest, AFailureIsLoggedAndNeverReachesTheCaller) {
  device.analytics.status = AnalyticsStatus::StorageUnavailable;
  StartAnalytics();
  Wait(1);
  EXPECT_FALSE(AnalyticManager::Initialized());
  EXPECT_THAT(TakeWarnings(),
              ElementsAre("Could not resolve all Firebase dependencies: StorageUnavailable"));

  // The device now throws. One exception is reported from the start and another from the call
  // below, yet neither leaves the manager.
  device.analytics.broken = true;
  StartAnalytics();
  Wait(1);
  EXPECT_FALSE(AnalyticManager::Initialized());
  ExpectException("broken");
  AnalyticManager::LogClaimQuest("Serve 5");
  ExpectException("broken");
}

TEST_F(AnalyticManagerTest, TheSettingsDecideWhetherAndWhereEventsGo) {
  struct Case {
    const char* settings;
    bool ready;
    // Whether the attempt spent the name, after which the event would not be sent again.
    bool onceIsUsedUp;
    std::size_t sent;
  };
  // Switched off as a whole, the manager is ready, sends nothing and spends no name. With only an
  // inactive service it is not ready, but the name is spent. Of three entries of one class two are
  // active, and still a single event goes out.
  const Case cases[] = {
      {R"({"IsActiveAnalytic":false,
           "ListAnalyticServices":[{"class":"FirebaseAnalyticService","IsActive":true}]})",
       true, false, 0},
      {R"({"IsActiveAnalytic":true,
           "ListAnalyticServices":[{"class":"FirebaseAnalyticService"}]})",
       false, true, 0},
      {R"({"IsActiveAnalytic":true,"ListAnalyticServices":[{"class":"FirebaseAnalyticService"},
           {"class":"FirebaseAnalyticService","IsActive":true},
           {"class":"FirebaseAnalyticService","IsActive":true}]})",
       true, true, 1},
  };
  for (const auto& [settings, ready, onceIsUsedUp, sent] : cases) {
    SCOPED_TRACE(settings);
    StartAnalytics(settings);
    Wait(1);
    // The settings text doubles as the event's name, which gives each case a key of its own in the
    // shared record.
    AnalyticManager::LogEventOnce(settings, "1");
    EXPECT_EQ(AnalyticManager::Initialized(), ready);
    // Adding succeeds only for a new key, so a refusal means that the call above has used it.
    EXPECT_EQ(!RemoteRecord().AddKeyOnce(settings), onceIsUsedUp);
    EXPECT_EQ(TakeEvents().size(), sent);
  }
}

TEST_F(AnalyticManagerTest, OnceMeansPerInstallOrPerDayAcrossRestarts) {
  // Restarts the manager on each visit, so that only the record can know what was sent before.
  const auto visit = [this](const char* time) {
    SetUtc(time);
    StartAnalytics();
    AnalyticManager::LogTutorialStep(2);
    AnalyticManager::LogEventOnceDaily("Visit", "x");
    return TakeEvents();
  };
  EXPECT_THAT(visit("2027-03-01T10:00:00Z"),
              ElementsAre(Pair("TutorialStep_2", "2"), Pair("Visit", "x")));
  // 13 hours later but the same day, so nothing is sent. The next visit is just two hours on but
  // falls on a new date: the daily event returns, the tutorial step does not.
  EXPECT_THAT(visit("2027-03-01T23:00:00Z"), IsEmpty());
  EXPECT_THAT(visit("2027-03-02T01:00:00Z"), ElementsAre(Pair("Visit", "x")));
}

TEST_F(AnalyticManagerTest, EachValueIsAParameterNamedLikeItsEvent) {
  StartAnalytics();
  // An empty text is still sent as a parameter, whereas an empty list gives an event without any.
  AnalyticManager::LogEvent("Blank", "");
  AnalyticManager::LogEvents("Bare", {});
  AnalyticManager::LogEvents("Two", std::array<std::string, 2>{"a", "b"});
  using testing::FieldsAre;
  EXPECT_THAT(
      device.analytics.events,
      ElementsAre(FieldsAre("Blank", ElementsAre(FieldsAre("Blank", ""))),
                  FieldsAre("Bare", IsEmpty()),
                  FieldsAre("Two", ElementsAre(FieldsAre("Two", "a"), FieldsAre("Two", "b")))));
}

TEST_F(AnalyticManagerTest, EachQueueIsSentOnceWithTheValuesOfANameTogether) {
  StartAnalytics();
  AnalyticManager::LogShowBannerAd(true);
  AnalyticManager::LogBannerAdImpression();
  AnalyticManager::LogShowBannerAd(false);
  AnalyticManager::LogAdPaidEvent(0.25, "EUR");
  AnalyticManager::LogShowRewardAd(true);
  // Only the reward event goes out directly; the banner events and the payment are still queued.
  EXPECT_THAT(TakeEvents(), ElementsAre(Pair("ShowRewardAd", "True")));

  AnalyticManager::LogEndEvents();
  // The second call finds the queue empty and must not repeat the events. The two values of
  // `ShowBannerAd` arrive as one, joined by a comma, at the place of the first.
  AnalyticManager::LogEndEvents();
  EXPECT_THAT(TakeEvents(),
              ElementsAre(Pair("ShowBannerAd", "True,False"), Pair("BannerAdImpression", "true")));
  AnalyticManager::LogStartEvents();
  // The payment sat in the other queue, which the end events left alone.
  EXPECT_THAT(TakeEvents(), ElementsAre(Pair("AdmobAdPaidRevenue", "Headless_EUR_0.25")));
}

TEST_F(AnalyticManagerTest, LoginsAreReportedByTheDayOfTheMonth) {
  StartAnalytics();
  const auto logIn = [this](const char* time) {
    SetUtc(time);
    AnalyticManager::LogGameLogin();
    return TakeEvents();
  };
  EXPECT_THAT(logIn("2027-03-27T10:00:00Z"), ElementsAre(Pair("LoginDate", "2027-03-27T10:00:00")));
  EXPECT_THAT(logIn("2027-03-27T11:00:00Z"), ElementsAre(Pair("ReLoginTimes", "0")));
  // The number is the difference between the days of the month, 30 - 27 = 3.
  EXPECT_THAT(logIn("2027-03-30T10:00:00Z"), ElementsAre(Pair("RetentionDay", "3")));
  // Across the end of the month the difference is 1 - 27 = -26, and nothing is reported.
  EXPECT_THAT(logIn("2027-04-01T10:00:00Z"), IsEmpty());
}

}  // namespace
}  // namespace sous
