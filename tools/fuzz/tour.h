#pragma once

#include <string_view>

#include "soak/random_player.h"
#include "soak/steady_player.h"

namespace sous {

/// Takes the game through the screens that read a fuzzer's input, in the longest frames there are.
/// A fault is thrown, which libFuzzer takes for a crash.
class Tour {
 public:
  Tour();

  /// Opens the home screen's popup behind that button, presses around in it and closes it.
  void Visit(std::string_view homeButton);
  /// A short one, up to its loss and out again.
  void PlayGame();

 private:
  Tally tally;

 public:
  WatchedGame game{{}, tally};

 private:
  RandomPlayer browser{game, 1};
  SteadyPlayer cook{game, 1};
};

}  // namespace sous
