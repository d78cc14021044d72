#pragma once

#include <string_view>

#include "game/common/game_scenes.h"
#include "support/driver_test.h"

namespace sous {

/// The real game. It has not started yet, so that a test can first fill the store, set the calendar
/// or replace a file on `device`, and then call `StartGame`.
class GameTest : public DriverTest {
 public:
  using DriverTest::DriverTest;

  /// Starts the game for a player who is past the tutorials, and waits for the home scene.
  void StartAtHome(const GameOptions& options = {});

  [[nodiscard]] bool WaitForScene(GameSceneType scene);
  /// Until a button of that name is shown and enabled, and a press would reach it.
  [[nodiscard]] bool WaitForButton(std::string_view name);
  /// Waits for the button, then taps it.
  void Press(std::string_view button);
};

}  // namespace sous
