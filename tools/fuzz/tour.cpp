/*
 * Opens a home popup and presses buttons until nothing covers the game, or plays one game and
 * leaves it.
 */
#include "fuzz/tour.h"

namespace sous {
namespace {

constexpr int kPressesPerVisit = 4;
constexpr float kLookTime = 0.8f;

}  // namespace

Tour::Tour() {
  game.frameSeconds = App::kLongestFrame;
  cook.blunderRate = 1;
}

void Tour::Visit(std::string_view homeButton) {
  if (!game.TryTap(homeButton)) return;
  game.Wait(kLookTime);
  for (int presses = 0; game.IsCovered(); ++presses) {
    // The first four presses are the browser's own; after them a close or back button goes first,
    // where one can be tapped.
    if (presses < kPressesPerVisit || !(game.TryTap("CloseButton") || game.TryTap("btnBack"))) {
      browser.PressButton();
    }
    game.Wait(kLookTime);
  }
}

void Tour::PlayGame() {
  cook.PlayGame();
  cook.LeaveGame();
}

}  // namespace sous
