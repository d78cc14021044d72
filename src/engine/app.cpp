/*
 * Runs a game on a device, one frame at a time. `Frame` polls the device, advances game time,
 * hands over input and runs the game's updates, of which a suspended app keeps only the polling
 * and the input hand-over. It closes with `FinishFrame`, suspended or not, which frees what was
 * destroyed, loads a requested scene and commits the store. `Draw` is a separate call that paints
 * the result.
 */
#include "engine/app.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/presentation.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/pointer_router.h"

namespace sous {
namespace {

/// So that time goes on while the app finishes.
constexpr float kShortestFinishingFrame = 1.0f / 240;

struct RunningApp {
  App* app = nullptr;
};

// At a scale of 0.5, a frame of 0.02 seconds moves `elapsed` by 0.01, while `unscaledDelta` stays
// 0.02.
void AdvanceTime(float seconds) {
  GameTime& time = Time();
  time.unscaledDelta = seconds;
  time.delta = seconds * time.scale;
  time.elapsed += time.delta;
  ++time.frame;
}

}  // namespace

App::App(Device device, const std::function<void()>& setUp) : device(std::move(device)) {
  // The `states` member exists by now, so `AppState` works from here on.
  AppState<RunningApp>().app = this;
  // Seeded first, so that a seed means the same whatever draws first.
  Random::Shared();
  try {
    setUp();
    FinishFrame();
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the shutdown has to happen
    // here.
    Shutdown();
    throw;
  }
}

App::~App() {
  // Listeners store their last changes while the world still stands, and the commit comes last to
  // include them.
  leaving.Invoke();
  Shutdown();
  device.store.Commit();
}

App& App::Current() { return *AppState<RunningApp>().app; }

const Device& CurrentDevice() { return App::Current().GetDevice(); }

void App::Frame(float seconds) {
  seconds = std::clamp(seconds, 0.0f, kLongestFrame);
  for (Polled* part : device.polled) part->Poll(seconds);

  World& world = World::Current();
  Camera::Main().FollowScreen();
  const bool running = !IsSuspended();
  if (running) AdvanceTime(seconds);
  PointerRouter::Current().Dispatch(device.input.TakeEvents(), running);
  if (running) {
    world.RunUpdates();
    TweenRunner::Current().Update();
    Scheduler::Current().RunWaits();
    world.RunLateUpdates();
    world.Layout();
    Scheduler::Current().RunEndOfFrame();
  }
  FinishFrame();
}

void App::Draw() {
  drawList.clear();
  Presentation::Paint(drawList);
  RethrowFatalError();
  device.screen.Draw(drawList);
}

void App::Suspend() {
  // Calls nest: after two suspensions and one `Resume`, the app is still suspended.
  if (suspensions++ > 0) return;
  device.sound.SetSuspended(true);
  leaving.Invoke();
}

void App::Resume() {
  if (suspensions > 0 && --suspensions == 0) device.sound.SetSuspended(false);
}

void App::Finish(float frameSeconds) {
  Finish(frameSeconds, [this](float seconds) { Frame(seconds); });
}

void App::Finish(float frameSeconds, const std::function<void(float)>& runFrame) {
  // The player has gone, so neither a minimised window nor their last touches hold the game.
  suspensions = 0;
  finishing = true;
  device.sound.SetSuspended(true);
  // A step of 0 would leave `given` where it is. The shortest step allows about 2400 frames within
  // the limit of 10 seconds.
  const float step = std::clamp(frameSeconds, kShortestFinishingFrame, kLongestFrame);
  for (float given = 0; given < kLongestFinish && IsBusy(); given += step) {
    device.input.TakeEvents();
    runFrame(step);
  }
}

bool App::IsBusy() const {
  bool any = false;
  // The listeners share one flag, so a listener without work must leave it alone and not set it to
  // false.
  busy.Invoke(any);
  return any;
}

void App::FinishFrame() {
  World& world = World::Current();
  world.FreeDestroyed();
  world.LoadRequestedScene();
  // A scene may just have been loaded, and needs its layout before it is drawn.
  world.Layout();
  device.store.Commit();
  RethrowFatalError();
}

void App::Shutdown() {
  Scheduler::Current().Shutdown();
  World::Current().Shutdown();
}

}  // namespace sous
