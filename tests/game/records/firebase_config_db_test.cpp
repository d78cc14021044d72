/*
 * Feeds the remote-config record JSON texts and clock changes, then checks its fields, its getters
 * and the text it stores. The tests' clock stands at 10:00:00 UTC on 2027-03-01 until moved. Cases
 * within a test build on what earlier ones left, so their order matters.
 */
#include "game/records/firebase_config_db.h"

#include "game/common/calendar.h"
#include "support/records_test.h"

namespace sous {
namespace {

using testing::ElementsAre;

class FirebaseConfigDBTest : public RecordsTest {
 protected:
  FirebaseConfigDB& remote = RemoteRecord();
};

TEST_F(FirebaseConfigDBTest, ARemoteValueReplacesTheWholeOfTheOldOne) {
  remote.SaveAdBreakSettingConfig(R"({"SkipCost":5})");
  remote.SaveAdBreakSettingConfig(R"({"AdBreakTime":90,"unheardOf":1})");
  EXPECT_EQ(remote.adBreakConfig.AdBreakTime, 90);
  // The second text leaves SkipCost out, so the field returns to its default of 60 instead of
  // keeping the earlier 5.
  EXPECT_EQ(remote.adBreakConfig.SkipCost, 60);

  remote.SaveLimitBoosterConfig("{}");
  EXPECT_EQ(remote.LimitBoosterUsed, 0);

  remote.SaveFirebaseGameConfig(R"({"ListScore":[0,500]})");
  remote.SaveActiveGameConfig(R"({"firebaseGameConfigType":2})");
  // Type 2 only hides the score list: switching back to type 1 brings it out again without a
  // second save.
  EXPECT_EQ(remote.GetFirebaseGameConfig(), nullptr);
  remote.SaveActiveGameConfig(R"({"firebaseGameConfigType":1})");
  EXPECT_THAT(remote.GetFirebaseGameConfig(), testing::Pointee(ElementsAre(0, 500)));
}

TEST_F(FirebaseConfigDBTest, ARemoteValueThatDoesNotParseChangesNothing) {
  struct Case {
    void (FirebaseConfigDB::*apply)(std::string_view);
    const char* good;
    // The ad-break text puts a valid SkipCost before its bad value, so applying fields one by one
    // would leave a 1 behind.
    const char* flawed;
  };
  const Case cases[] = {
      {&FirebaseConfigDB::SaveActiveGameConfig, R"({"firebaseGameConfigType":3})",
       R"({"firebaseGameConfigType":4})"},
      {&FirebaseConfigDB::SaveFirebaseGameConfig, R"({"ListScore":[7]})",
       R"({"ListScore":[1,"two"]})"},
      {&FirebaseConfigDB::SaveAdBreakSettingConfig, R"({"SkipCost":5})",
       R"({"SkipCost":1,"currencyCostType":-1})"},
      {&FirebaseConfigDB::SaveLimitBoosterConfig, R"({"LimitBoosterUsed":8})",
       R"({"LimitBoosterUsed":3000000000})"},
  };
  for (const auto& [apply, good, flawed] : cases) {
    (remote.*apply)(good);
    const std::string before = Stored(DBKey::FIREBASE_CONFIG_DB);
    for (const char* text : {flawed, "", "<html>", "null", "[]"}) {
      // A rejected text still causes a write, but of unchanged content.
      EXPECT_TRUE(Writes(DBKey::FIREBASE_CONFIG_DB, [&] { (remote.*apply)(text); }));
      EXPECT_EQ(Stored(DBKey::FIREBASE_CONFIG_DB), before) << text;
    }
  }
}

TEST_F(FirebaseConfigDBTest, GamesAreCountedTowardsTheBreakAsItsKindSays) {
  // With a break every 3 games, the call after 3 gives 0. The None case starts at 2 because the
  // case before left 1, and it never wraps.
  const std::pair<AdBreakType, std::vector<int>> cases[] = {
      {AdBreakType::TotalGame, {1, 2, 3, 0, 1}},
      {AdBreakType::None, {2, 3, 4, 5}},
      {AdBreakType::Time, {0, 0}}};
  for (const auto& [kind, counts] : cases) {
    remote.adBreakConfig = {.adBreakType = kind, .AdBreakTime = 3};
    for (const int count : counts) {
      remote.SaveDailyTotalGameForAdBreak();
      EXPECT_EQ(remote.AdTotalGame, count) << EnumName(kind);
    }
  }
}

TEST_F(FirebaseConfigDBTest, ADailyCounterOfAnotherDayStartsAgain) {
  remote.AddDailyReplayTimes();
  remote.AddDailyReplayTimes();
  remote.AddDailyRetentionDay();
  EXPECT_EQ(remote.DailyReplayTimes(), 2);
  SetUtc("2027-03-02T00:00:00Z");
  // The stale count reads as 0 before anything is added on the new date.
  EXPECT_EQ(remote.DailyReplayTimes(), 0);
  remote.AddDailyReplayTimes();
  EXPECT_EQ(remote.DailyReplayTimes(), 1);
}

TEST_F(FirebaseConfigDBTest, TheEnergyTimerAddsUpWhileItRunsAndGoesByLocalTime) {
  device.clock.utcOffset = std::chrono::hours(2);
  remote.SaveInfiniteEnergyTimer(60);
  remote.SaveInfiniteEnergyTimer(30);
  // 10:00:00 UTC is 12:00:00 local, and 60 + 30 seconds are added to that. Once expired, the timer
  // counts from the current time instead.
  EXPECT_EQ(remote.InfiniteTimerDate, "2027-03-01T12:01:30");
  EXPECT_TRUE(remote.HasInfiniteEnergyTimer());

  SetUtc("2027-03-01T11:00:00Z");
  EXPECT_FALSE(remote.HasInfiniteEnergyTimer());
  remote.SaveInfiniteEnergyTimer(5);
  EXPECT_EQ(remote.InfiniteTimerDate, "2027-03-01T13:00:05");
}

TEST_F(FirebaseConfigDBTest, TheEarliestTimeIsStoredAsAReadableDate) {
  remote.SaveInterstialAdSessionTime(DateTime::min());
  EXPECT_EQ(ParseIsoText(remote.adSessionTimeStore.InterstialSessionDateTime),
            AdSessionTimeStore::kUnset);
}

}  // namespace
}  // namespace sous
