#include <climits>

#include "engine/core/json_reader.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/common/calendar.h"
#include "game/common/fade_extensions.h"
#include "game/common/helpers.h"
#include "game/common/node_extensions.h"
#include "game/common/number_extensions.h"
#include "game/common/serializable_guid.h"
#include "game/common/time_utils.h"
#include "game/common/wait_for.h"
#include "support/app_test.h"

namespace sous {
namespace {

using namespace std::chrono_literals;
using Extensions = AppTest;

Task<> Await(SharedWait wait) { co_await wait; }

Task<> AskTime(std::string address, std::shared_ptr<DateTime> answer) {
  *answer = co_await TimeUtils::GetDateUTCNow(std::move(address));
}

TEST_F(Extensions, HalvesRoundToTheEvenNeighbour) {
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1e20f, INT_MAX}};
  for (const auto& [value, nearest] : cases) EXPECT_EQ(NumberExtensions::Int(value), nearest);
  EXPECT_EQ(NumberExtensions::Round(7, 2), 4);
  EXPECT_EQ(NumberExtensions::Round(0, 0), 0);
  EXPECT_EQ(NumberExtensions::Millisecond(0.0015f), 1);
  EXPECT_FLOAT_EQ(NumberExtensions::RoundTo(0.125f, 2), 0.12f);
}

TEST_F(Extensions, DateTextIsReadInItsExactFormOnly) {
  DateTime time;
  ASSERT_TRUE(TimeUtils::ParseDateTime("03/04/2027 15:06:07", time));
  for (const char* text :
       {"", "3/4/2027 15:06:07", "02/30/2027 00:00:00", "03/04/2027 25:00:00",
        "01/01/2027 00:00:00 and more", "2027-01-01T00:00:00", "03/04/2027 15:066:07"}) {
    EXPECT_FALSE(TimeUtils::ParseDateTime(text, time)) << text;
  }
  EXPECT_EQ(ToIsoText(time), "2027-03-04T15:06:07Z");
}

TEST_F(Extensions, StoredDatesAreReadInTheirWholeFormOnly) {
  const DateTime ten = std::chrono::sys_days(std::chrono::March / 1 / 2027) + 10h;
  const std::pair<const char*, DateTime> good[] = {{"2027-03-01T10:00:00Z", ten},
                                                   {"2027-03-01T10:00:00", ten},
                                                   {"2027-03-01T10:00:00.999999", ten},
                                                   {"2027-03-01T12:30:00+02:30", ten},
                                                   {"2027-03-01T09:00:00.5-01:00", ten}};
  for (const auto& [text, time] : good) EXPECT_EQ(ParseIsoText(text), time) << text;
  for (const char* text :
       {"", "0001-01-01T00:000:0", "2027-03-01T10:00", "2027-3-1T1:0:0", "+2027-03-01T10:00:00",
        "2027-03-01 10:00:00", "2027-03-01T10:00:00ZZ", "2027-03-01T10:00:00 and more",
        "2027-03-01T10:00:00.", "2027-03-01T10:00:00.1234567", "2027-03-01T10:00:00+99:00",
        "2027-03-01T10:00:00+02", "2027-02-30T10:00:00", "2027-03-01T10:00:60"}) {
    EXPECT_EQ(ParseIsoText(text), std::nullopt) << text;
  }
}

TEST_F(Extensions, SpansCountWholeUnitsFromTheLocalTime) {
  device.clock.utcOffset = 2h;
  EXPECT_EQ(TimeUtils::ToDaysFromNow(UtcNow() + 49h), 1);
  EXPECT_EQ(TimeUtils::ToDaysFromDate(UtcNow() + 49h), -1);
  EXPECT_EQ(TimeUtils::ToSecondsFromDate(UtcNow()), 7200);
  EXPECT_EQ(TimeUtils::WeeksToSeconds(INT_MAX), INT_MAX);
}

TEST_F(Extensions, AnUnreachableTimeServerGivesTheDevicesTime) {
  const auto answer = std::make_shared<DateTime>();
  const TaskHandle asking = LaunchInApp(AskTime("http://127.0.0.1:1/", answer));
  ASSERT_TRUE(WaitUntil([&] { return !asking.IsRunning(); }));
  EXPECT_EQ(*answer, UtcNow());
}

TEST_F(Extensions, IdentifiersKeepTheirBytesThroughEveryForm) {
  const Guid digest = Helpers::CreateGuidFromString("abc");
  EXPECT_EQ(GuidText(digest), "90015098-3cd2-4fb0-d696-3f7d28e17f72");
  const std::string hex = "98500190B04FD23C7D3F96D6727FE128";
  EXPECT_EQ(SerializableGuid(digest).ToHexString(), hex);
  EXPECT_EQ(FromJson<SerializableGuid>('"' + hex + '"', JsonRules::Asset).ToGuid(), digest);

  for (const std::string& bad : {hex.substr(1), hex + '0', 'G' + hex.substr(1)}) {
    EXPECT_EQ(SerializableGuid::FromHexString(bad), SerializableGuid::Empty());
    EXPECT_THROW(FromJson<SerializableGuid>('"' + bad + '"', JsonRules::Asset), JsonError);
  }
  EXPECT_NE(SerializableGuid::NewGuid(), SerializableGuid::NewGuid());
}

TEST_F(Extensions, ASharedWaitRunsFromEachAwaitersOwnStart) {
  EXPECT_EQ(&WaitFor::Seconds(0.5f), &WaitFor::Seconds(0.5f));
  EXPECT_FALSE(WaitFor::Seconds(0.01f));
  const TaskHandle first = LaunchInApp(Await(WaitFor::Seconds(0.5f)));
  Wait(0.3f);
  const TaskHandle second = LaunchInApp(Await(WaitFor::Seconds(0.5f)));
  Wait(0.3f);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
}

TEST_F(Extensions, FindExPrefersThePathToAPartOfAName) {
  Node& root = Scene().AddChild("Root");
  Node& similar = root.AddChild("Row").AddChild("Big Icon").SetActive(false);
  Node& exact = root.AddChild("Icon");
  EXPECT_EQ(ExtensionMethods::FindEx(root, "Icon").Get(), &exact);
  EXPECT_EQ(ExtensionMethods::FindEx(root, "Ico").Get(), &similar);
  EXPECT_FALSE(ExtensionMethods::FindEx(root, "Label"));
}

TEST_F(Extensions, AFadeOfASubtreeReplacesTheRunningOnes) {
  Node& root = Scene().AddChild("Root");
  auto& renderer = root.AddChild("Arm").AddChild("Hand").Add<SpriteRenderer>();
  tween::Fade(renderer, 0, 5);
  FadeExtensions::DOFade(root, 0.5f, 0.2f, 0.5f);
  Wait(0.4f);
  EXPECT_EQ(renderer.Alpha(), 1);
  Wait(1);
  EXPECT_EQ(renderer.Alpha(), 0.5f);
}

TEST_F(Extensions, ClampingMeasuresTheElementInScreenPixels) {
  const Node& element = AddCanvas().AddChild("Tip").SetSize({200, 100});
  const Vec2 clamped = Helpers::ClampToScreen(element, {1000, -5});
  EXPECT_NEAR(clamped.x, 440, 0.01f);
  EXPECT_EQ(clamped.y, 0);
}

}  // namespace
}  // namespace sous
