#pragma once

#include <string>
#include <vector>

#include "sandbox/process.h"
#include "sandbox/scoped_variable.h"

namespace sous {

/// An X server of its own, on which this process and those it starts open their windows.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 800;

  VirtualDisplay(int width = kWidth, int height = kHeight);

  /// Waits until the game's window is shown, and gives its identifier.
  static std::string GameWindow();
  /// Runs xdotool and gives what it printed. Throws when it fails.
  static std::vector<std::string> Xdotool(std::vector<std::string> arguments);

 private:
  Process server;
  ScopedVariable display;
  ScopedVariable videoDriver{"SDL_VIDEODRIVER", std::nullopt};
  ScopedVariable audioDriver{"SDL_AUDIODRIVER", "dummy"};
};

}  // namespace sous
