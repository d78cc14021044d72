/*
 * Checks the pilot's line commands at two levels. PilotCommands hands single lines to Answer
 * inside the test's own app and reads the JSON that comes back, so it can compare the reply with
 * the scene, the store and the clock. PilotProgram runs the built program as a separate process
 * and judges it by its output, errors and exit status.
 */
#include "pilot/commands.h"

#include <boost/json/parse.hpp>

#include "engine/core/game_time.h"
#include "engine/scene/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "game/common/calendar.h"
#include "sandbox/process.h"
#include "support/app_test.h"

namespace sous {
namespace {

namespace json = boost::json;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class PilotCommands : public AppTest {
 protected:
  // Parsing is part of the check: a reply that is not a JSON object throws here, for refused lines
  // as well.
  json::object Ask(std::string_view line) { return json::parse(Answer(*this, line)).as_object(); }

  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) EXPECT_EQ(Ask(line).at("ok"), true) << line;
  }
};

TEST_F(PilotCommands, StateTellsWhatIsShownAndWhatHappenedSinceTheLast) {
  Node& bell = AddCanvas().AddChild("Bell").Place(anchor::kCenter, {200, 400}, {200, 100});
  bell.Add<Image>().blocksInput = true;
  bell.Add<Text>(TextStyle{.font = "body", .size = 40}, "Café");
  // One click leaves a sound and a log entry, so a single tap fills two of the lists that state
  // reports.
  bell.Add<Button>().onClick.Add({&bell, [&bell] {
                                    bell.Add<AudioSource>().PlayOneShot(AudioClip("click"));
                                    LogWarning("Rung");
                                  }});
  device.analytics.events.push_back({"Ring", {{"value", "twice"}}});
  Do({"tap Bell"});
  const json::object state = Ask("state");
  // The button's offset of {200, 400} on the canvas is expected as 370, 280 on the screen, and
  // those are the numbers the down lines below use.
  const json::value expected = json::parse(R"({
    "scene": "Empty", "texts": ["Café"], "sounds": ["click"], "log": ["Rung"],
    "events": [["Ring", "twice"]],
    "buttons": [{"name": "Bell", "label": "Café", "x": 370, "y": 280, "enabled": true}]})");
  // Compares the listed keys alone, so state may carry others without failing the test.
  for (const auto& [key, value] : expected.as_object()) EXPECT_EQ(state.at(key), value) << key;

  // Finger 1 goes down on the bell but is lifted elsewhere, which is no click. The empty log also
  // shows that the earlier "Rung" was handed out once and then forgotten.
  Do({"down 370 280 1", "move 10 10 1", "up 1"});
  EXPECT_EQ(Ask("state").at("log"), json::array());
  // Without a number, down presses the primary pointer, which stays held while finger 1 clicks the
  // bell. The second line also shows that leading blanks and a trailing carriage return are
  // ignored.
  Do({"down 10.5 20", "  down 370 280 1\r", "up 1"});
  EXPECT_EQ(Ask("state").at("sounds"), json::array{"click"});
  EXPECT_TRUE(PointerRouter::Current().Primary().isDown);
}

TEST_F(PilotCommands, TheCalendarIsSetAndMovesWithTheFrames) {
  // The two waits add up to the 60 seconds that are left of the year, so the date has to roll over
  // in every field.
  Do({"utc 2030-12-31T23:59:00Z", "wait 59.5", "wait 0.5"});
  EXPECT_EQ(ToIsoText(UtcNow()), "2031-01-01T00:00:00Z");
}

TEST_F(PilotCommands, ARecordIsWhatHasBeenStored) {
  device.store.SetString("USER", R"({"Coins":5})");
  device.store.SetString("TORN", "{\xff");
  device.store.SetInt("FLAG", 1);
  // A value that was set does not count as stored until a frame has run, hence null here and the
  // real content after Frames.
  EXPECT_EQ(Ask("record USER").at("value"), nullptr);
  Frames();
  EXPECT_EQ(Ask("record USER").at("value"), json::parse(R"({"Coins":5})"));
  // Text that is not JSON comes back as a string, with the byte that is not valid UTF-8 replaced
  // by a question mark, so that the reply itself stays valid JSON.
  EXPECT_EQ(Ask("record TORN").at("value"), "{?");
  EXPECT_EQ(Ask("record FLAG").at("value"), 1);
}

TEST_F(PilotCommands, ABadLineIsRefusedAndChangesNothing) {
  // Besides unknown and incomplete commands, the list holds numbers that parse but cannot be used:
  // 1e39 is beyond the range of a float, a finger cannot be 1.5, and February has no 30th day.
  for (const char* line : {"",
                           "dance",
                           "\xff\xfe",
                           "wait",
                           "wait -1",
                           "wait nan",
                           "wait inf",
                           "wait 1e30",
                           "wait 2s",
                           "wait 1 2",
                           "down 1",
                           "down 1 y",
                           "down 1 1 -1",
                           "move 1e39 0",
                           "up 1.5",
                           "tap",
                           "tap Absent",
                           "state now",
                           "record",
                           "ads often",
                           "utc noon",
                           "utc 2027-02-30T10:00:00Z",
                           "shot"}) {
    const json::object answer = Ask(line);
    EXPECT_EQ(answer.at("ok"), false) << line;
    EXPECT_FALSE(answer.at("error").as_string().empty()) << line;
  }
  // Still at frame 0: none of the refused lines, the waits among them, let the app run on.
  EXPECT_EQ(Time().frame, 0);
}

TEST(PilotProgram, AnswersEachLineAndQuitsAtTheEndOfItsInput) {
  const TempFolder folder;
  const auto shot = folder.Path() / "a shot.png";
  // The last line has no newline and its path contains a blank, yet it must be answered and the
  // path taken whole. The failed shot before it costs neither the later line nor the exit status
  // of 0.
  Process pilot({BuiltProgram("pilot"), "--data", folder.Path(), "--size", "90x200"},
                fmt::format("wait 0.5\nshot /no/such/folder.png\nshot {}", shot.string()));
  EXPECT_EQ(pilot.ExitStatus(), 0) << testing::PrintToString(pilot.Errors());
  EXPECT_THAT(pilot.Output(), ElementsAre(R"({"ok":true})", StartsWith(R"({"ok":false,"error":)"),
                                          R"({"ok":true})"));
  EXPECT_EQ(Bitmap::LoadPng(shot).Size(), Vec2i(90, 200));
}

TEST(PilotProgram, SaysWhyItCannotStart) {
  struct Case {
    std::vector<std::string> words;
    std::string cause;
    int status;
  };
  // Status 2 stands for a command line that is refused, status 1 for one that is well formed but
  // names something that cannot be used.
  const std::vector<Case> cases{{{"--size", "0x960"}, "width", 2},
                                {{"--seed", "many"}, "seed", 2},
                                {{"--fast", "yes"}, "--fast", 2},
                                {{"--seed", "1", "--data"}, "--data", 2},
                                {{"--assets", "/no/such"}, "/no/such", 1}};
  for (const auto& [words, cause, status] : cases) {
    std::vector<std::string> command{BuiltProgram("pilot")};
    command.insert(command.end(), words.begin(), words.end());
    Process pilot(command);
    EXPECT_EQ(pilot.ExitStatus(), status) << cause;
    const auto errors = pilot.Errors();
    ASSERT_FALSE(errors.empty()) << cause;
    EXPECT_THAT(errors[0], HasSubstr(cause));
    // The usage follows a refused command line, and no other fault.
    EXPECT_EQ(errors.size() > 1 && errors[1].starts_with("usage: pilot"), status == 2) << cause;
  }
}

}  // namespace
}  // namespace sous
