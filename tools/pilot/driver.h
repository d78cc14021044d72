#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "engine/app.h"
#include "engine/scene/node.h"
#include "game/app/game.h"
#include "pilot/shown.h"
#include "platform/headless/headless_device.h"

namespace sous {

/// Runs an app on the headless device, as fast as it goes, and gives input only as a player could.
/// What cannot be done, such as tapping a button that is not there, throws.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
  static constexpr float kDefaultPatience = 30;

  /// Nothing runs yet, so the device can be prepared first.
  explicit Driver(const HeadlessOptions& options = {}) : device(options) {}

  // The app. The device, and so the store and the calendar, stay from one run to the next.

  /// Ends a running app first.
  void Start(std::function<void()> newSetUp);
  void StartGame(const GameOptions& options = {});
  /// Quits as closing the window does, which lets the game finish what is under way.
  void Stop();
  /// Ends the app without letting it finish what is under way, as the system may in mid-move.
  void Kill();
  void Restart() { Start(setUp); }
  bool IsRunning() const { return app.has_value(); }
  App& GetApp();

  // Time.

  void Frames(int count = 1);
  /// To the nearest frame.
  void Wait(float seconds);
  /// Runs frames until the condition holds; false when it still does not after `limit` seconds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                               float limit = kDefaultPatience);

  // Input, in screen pixels. Each event is followed by one frame.

  void Send(const InputEvent& event);
  void Down(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  /// Where the finger last was.
  void Up(int finger = 0);
  void TapAt(Vec2 point);
  /// At the centre of the first shown button of that name, whatever lies over it.
  void Tap(std::string_view buttonName);
  void Drag(Vec2 from, Vec2 to);

  // Looking. See also `ShownTexts` and `ShownButtons`.

  /// The first shown button of that name.
  static std::optional<ShownButton> FindButton(std::string_view name);
  /// Whether a shown text holds `part`.
  static bool ShowsText(std::string_view part);
  /// Where the middle of the node is, in screen pixels.
  static Vec2 ScreenPointOf(const NodeRef& node);
  /// What the screen is given for the present frame.
  const DrawList& Draw();
  /// The present frame as pixels. The first one takes a while.
  Bitmap Render();
  void Shot(const std::filesystem::path& pngFile) { Render().SavePng(pngFile); }

  HeadlessDevice device;
  /// Longer frames cover the same game time with less work.
  float frameSeconds = kFrameSeconds;
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;

 private:
  int FramesIn(float seconds) const;
  /// With the hooks around it.
  void RunFrame(float seconds);

  std::function<void()> setUp;
  std::map<int, Vec2> fingers;
  std::optional<App> app;
};

}  // namespace sous
