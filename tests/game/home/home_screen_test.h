#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/popups/popup_registries.h"
#include "support/play_test.h"

namespace sous {

/// The real game, with the ways in and out of the home screen's popups.
class HomeScreenTest : public PlayTest {
 public:
  using Texts = std::vector<std::string>;

  template <class T = PopupBase>
  static T& PopupOf(PopupType type) {
    return *HomePopupHandler::Instance()->GetPopupWithType<T>(type);
  }

  void Open(std::string_view button, PopupType type) {
    Press(button);
    ASSERT_TRUE(WaitUntil([type] { return PopupOf(type).IsOpened(); }, 1));
  }

  void Close(PopupType type, std::string_view button = "CloseButton") {
    Press(button);
    ASSERT_TRUE(WaitUntil([type] { return PopupOf(type).IsClosed(); }, 1));
  }

  /// Plays for a moment, leaves the game by its pause popup and waits for the scene cover to lift.
  void VisitTheKitchen() {
    Press("ButtonPlay");
    ASSERT_TRUE(WaitForTurn());
    Press("PauseButton");
    Press("BackHomeButton");
    ASSERT_TRUE(WaitForButton("ButtonPlay"));
  }
};

}  // namespace sous
