/*
 * Runs the game in real windows on a virtual display and works it from outside, with xdotool,
 * signals and a second copy of the program. The first test drives the main loop in its own
 * process: a Script, polled by the loop itself, sends a click or a window change and waits for its
 * effect before it goes on. The clicks are counted in the device's store, which tells the script
 * that a click has arrived and is read back from disk at the end. The GameProgram tests start the
 * built program instead and judge its exit status and its error lines.
 */
#include <chrono>
#include <csignal>

#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/assets/files.h"
#include "platform/desktop/main_loop.h"
#include "platform/headless/headless_parts.h"
#include "sandbox/virtual_display.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs one step after the other in the real main loop, each until it says that it is done.
class Script final : public Polled {
 public:
  explicit Script(std::vector<std::function<bool()>> steps) : steps(std::move(steps)) {}

  // Runs at most one step in each poll and asks the same step again until it returns true. Polls
  // must go on while the app is suspended, or the step that maps the window again would never run.
  void Poll(float seconds) override {
    // Ends a hung test after a minute. Thrown from within the main loop, the error names the step,
    // counted from 0, that never came true.
    if (Steady::now() > deadline) throw FatalError(fmt::format("step {} never ended", next));
    if (App::Current().IsSuspended()) secondsAway += seconds;
    if (next < steps.size() && steps[next]()) ++next;
  }

  /// What the device's parts, such as an advertisement, were told had passed while it was away.
  float secondsAway = 0;

 private:
  using Steady = std::chrono::steady_clock;

  std::vector<std::function<bool()>> steps;
  std::size_t next = 0;
  Steady::time_point deadline = Steady::now() + std::chrono::minutes(1);
};

void BuildCornerButton(Node& scene) {
  Node& canvas = scene.AddChild("Canvas").Add<Canvas>().GetNode();
  // Placed 100 units in from both edges with a size of 200, the button reaches into the corner
  // itself, where clickCorner aims at any window size.
  Node& corner = canvas.AddChild("Corner").Place(anchor::kBottomRight, {-100, 100}, {200, 200});
  corner.Add<Image>(Sprite("ui/button_green")).blocksInput = true;
  corner.Add<Button>().onClick.Add([] {
    Store& store = CurrentDevice().store;
    store.SetInt("clicks", store.GetInt("clicks").value_or(0) + 1);
  });
}

TEST(RealWindow, TakesClicksAtAnySizeAndRestsWhileItIsAway) {
  const VirtualDisplay display;
  const TempFolder data;
  std::string window;
  // Returns true so that a command can end a step's condition after `&&`.
  const auto xdotool = [](std::vector<std::string> arguments) {
    VirtualDisplay::Xdotool(std::move(arguments));
    return true;
  };
  const auto clickCorner = [&] {
    // Worked out from the screen's size at the moment of the click, 20 pixels in from the right
    // and lower edges: in a window of 300 x 600 that is 280, 580.
    const Vec2i point = CurrentDevice().screen.Size() - 20.0f;
    return xdotool({"mousemove", "--window", window, std::to_string(point.x),
                    std::to_string(point.y), "click", "1"});
  };
  const auto clicks = [] { return CurrentDevice().store.GetInt("clicks"); };
  // In most steps a condition stands before the action. As `&&` stops at the first false, the
  // action waits for the effect of the step before and is sent once, since its true result ends
  // the step.
  Script script({
      [&] {
        window = VirtualDisplay::GameWindow();
        const Vec2 size = CurrentDevice().screen.Size();
        EXPECT_LT(size.x, size.y);
        EXPECT_LT(size.y, VirtualDisplay::kHeight);
        return clickCorner();
      },
      [&] { return clicks() == 1 && xdotool({"windowsize", window, "300", "600"}); },
      [&] { return CurrentDevice().screen.Size() == Vec2(300, 600) && clickCorner(); },
      [&] { return clicks() == 2 && xdotool({"windowunmap", window}); },
      [&] { return App::Current().IsSuspended() && xdotool({"windowmap", window}); },
      [&] {
        // A quit event is what a closed window leads to, and it lets RunMainLoop return.
        SDL_Event closed{.type = SDL_QUIT};
        return !App::Current().IsSuspended() && SDL_PushEvent(&closed) == 1;
      },
  });
  {
    // The block ends the app and the device before the store is opened again below, so the count
    // of 2 is read from what they left on disk. The script is declared outside because the
    // device's parts hold a bare pointer to it.
    DesktopDevice device(FindAssetFolder(), data.Path());
    Device parts = device.Parts();
    parts.polled.push_back(&script);
    App app(parts, [] {
      World::Current().RegisterScene("Corner", BuildCornerButton);
      World::Current().RequestScene("Corner");
    });
    RunMainLoop(device, app);
  }
  EXPECT_EQ(script.secondsAway, 0);
  CapturedLog log;
  const SystemClock clock;
  EXPECT_EQ(SqliteStore(data.Path(), log, clock).GetInt("clicks"), 2);
}

class GameProgram : public testing::Test {
 protected:
  TempFolder data;
  // Declared after `data`, whose path it needs. The programs started by the tests inherit it and
  // keep their files in the temporary folder.
  ScopedVariable dataHome{"XDG_DATA_HOME", data.Path()};
  std::vector<std::string> command{BuiltProgram("sous-slide")};
};

TEST_F(GameProgram, RefusesASecondCopyAndQuitsCleanlyOnASignal) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const VirtualDisplay display;
    Process game(command);
    // The window itself is not used. Asking for it holds the second copy back until the first has
    // come up, so that it is clear which of the two is refused.
    VirtualDisplay::GameWindow();

    Process second(command);
    EXPECT_EQ(second.ExitStatus(), 1);
    // ElementsAre with a single matcher also demands that there is exactly one line of errors.
    EXPECT_THAT(second.Errors(), ElementsAre(AllOf(HasSubstr("already running"),
                                                   HasSubstr(data.Path() / "sous-slide"))));
    game.Signal(signal);
    EXPECT_EQ(game.ExitStatus(), 0) << testing::PrintToString(game.Errors());
  }
}

TEST_F(GameProgram, SaysInOneLineThatThereIsNoDisplay) {
  // SDL_VIDEODRIVER goes as well, since a driver named there could start without any display.
  Process game(
      {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", command[0]});
  EXPECT_EQ(game.ExitStatus(), 1);
  EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("no display")));
}

}  // namespace
}  // namespace sous
