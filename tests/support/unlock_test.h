#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ui/popups/popup_registries.h"
#include "support/play_test.h"

namespace sous {

/// The home screen, for a player about to visit the chefs or the recipes.
class UnlockTest : public PlayTest {
 public:
  UnlockTest();

  static void SetCoins(int silver, int gold);
  /// Silver, then gold.
  static std::pair<int, int> Coins();
  /// The in-use, select and buy buttons that show, by their captions.
  static std::vector<std::string> Offers();

  template <class Popup = PopupBase>
  static Popup& HomePopup(PopupType type) {
    return *HomePopupHandler::Instance()->GetPopupWithType<Popup>(type);
  }

  /// Taps one button after the other, and lets the screen come to rest after each.
  void Visit(std::initializer_list<std::string_view> buttons);
};

}  // namespace sous
