#include "platform/desktop/main_loop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/core/game_time.h"

namespace sous {
namespace {

/// Enough to notice the window's return soon, and to keep transfers and saves going.
constexpr int kMinimisedFrameRate = 5;
constexpr int kHighestFrameRate = 240;

volatile std::sig_atomic_t quitSignalled = 0;

/// Holds frames to a rate, whether or not the display does so too.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one began.
  float AwaitFrame(int framesPerSecond) {
    const auto period = Steady::duration(std::chrono::seconds(1)) / framesPerSecond;
    // A late frame is not made up for with hurried ones.
    due = std::max(due + period, Steady::now());
    std::this_thread::sleep_until(due);
    const Steady::time_point previous = std::exchange(began, Steady::now());
    return std::chrono::duration<float>(began - previous).count();
  }

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point began = Steady::now();
  Steady::time_point due;
};

int WantedFrameRate() {
  const int target = Time().targetFrameRate;
  return target > 0 ? std::min(target, kHighestFrameRate) : GameTime().targetFrameRate;
}

}  // namespace

void RunMainLoop(DesktopDevice& device, App& app) {
  device.GetScreen().Show();
  FramePacer pacer;
  bool minimised = false;
  while (!app.WantsToQuit() && !quitSignalled) {
    const float seconds = pacer.AwaitFrame(minimised ? kMinimisedFrameRate : WantedFrameRate());
    if (!device.PumpEvents()) app.Quit();
    if (minimised != device.GetScreen().IsMinimised()) {
      minimised = !minimised;
      minimised ? app.Suspend() : app.Resume();
    }
    // An advertisement counts down while the app is suspended, but must not do so unseen.
    app.Frame(minimised ? 0 : seconds);
    if (!minimised) app.Draw();
  }
  app.Finish(1.0f / static_cast<float>(WantedFrameRate()));
}

void QuitOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(signal, [](int /*signal*/) { quitSignalled = 1; });
  }
  // A closed terminal or connection must not end the game.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace sous
