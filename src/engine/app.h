#pragma once

#include <functional>

#include "engine/core/app_state.h"
#include "engine/core/callback.h"
#include "engine/device/device.h"

namespace sous {

/// One run of a game on a device. The platform makes it and calls `Frame` and `Draw`.
/// Every call may throw `FatalError`.
class App {
 public:
  /// A longer stall counts as this many seconds, so that nothing jumps.
  static constexpr float kLongestFrame = 0.1f;
  /// The most seconds of frames that `Finish` runs, counted at their own length whatever the time
  /// scale, so that a game time that stands still cannot hold the end up.
  static constexpr float kLongestFinish = 10;

  /// `setUp` registers the scenes and requests the first, which is loaded before this returns.
  App(Device device, const std::function<void()>& setUp);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  static App& Current();
  const Device& GetDevice() const { return device; }

  void Frame(float seconds);
  void Draw();

  /// Stops game time, sound and the game's input until each call has had its `Resume`.
  void Suspend();
  void Resume();
  bool IsSuspended() const { return suspensions > 0; }

  void Quit() { quitRequested = true; }
  bool WantsToQuit() const { return quitRequested; }

  /// Before a clean end: runs the game on, unseen, unheard and without input, in frames of that
  /// length, while anything is `busy`, so that what the player has begun is done and stored as
  /// though they had stayed. It runs no more than `kLongestFinish` seconds of frames.
  void Finish(float frameSeconds);
  /// While `Finish` runs: the player has gone, and nothing that no save can hold should begin.
  bool IsFinishing() const { return finishing; }

  /// The same, with each frame run by `runFrame`, as a caller who looks over its frames runs them.
  void Finish(float frameSeconds, const std::function<void(float)>& runFrame);

  /// Asked before each frame of `Finish`. A listener that sets its argument has work under way
  /// that the end must not cut short.
  Signal<bool&> busy;
  /// The last chance to store anything: the app is being suspended or is ending.
  Signal<> leaving;

 private:
  void FinishFrame();
  bool IsBusy() const;
  void Shutdown();

  Device device;
  int suspensions = 0;
  bool quitRequested = false;
  bool finishing = false;
  DrawList drawList;
  AppStateRegistry states;
};

}  // namespace sous
