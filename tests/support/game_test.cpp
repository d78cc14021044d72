/*
 * Brings the game to its home scene and taps buttons only once they can be pressed, with each step
 * waiting on a condition instead of a fixed time.
 */
#include "support/game_test.h"

#include "pilot/running_game.h"

namespace sous {

void GameTest::StartAtHome(const GameOptions& options) {
  StartGame(options);
  SkipTutorials();
  ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));
}

bool GameTest::WaitForScene(GameSceneType scene) {
  return WaitUntil([scene] { return IsInScene(scene); });
}

bool GameTest::WaitForButton(std::string_view name) {
  // The button is looked up anew on each check, so it need not exist yet when the wait begins.
  return WaitUntil([name] {
    const auto shown = FindButton(name);
    return shown && shown->CanBePressed();
  });
}

void GameTest::Press(std::string_view button) {
  // A failed ASSERT leaves only this method: the tap is skipped, but the calling test runs on.
  ASSERT_TRUE(WaitForButton(button)) << button;
  Tap(button);
}

}  // namespace sous
