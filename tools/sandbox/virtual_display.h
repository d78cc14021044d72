#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/process.h"
#include "sandbox/scoped_variable.h"
#include "sandbox/temp_folder.h"

namespace sous {

/// An X server of its own, on which this process and those it starts open their windows.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 800;

  /// Where the server keeps what its screen shows, when it is asked to.
  enum class Screen { InMemory, InFile };

  explicit VirtualDisplay(int width = kWidth, int height = kHeight,
                          Screen screen = Screen::InMemory);

  /// What the screen shows, as the server keeps it: an X window dump of 32 bits a pixel.
  std::filesystem::path ScreenFile() const;

  /// Waits until the game's window is shown, and gives its identifier.
  static std::string GameWindow();
  /// Runs xdotool and gives what it printed. Throws when it fails.
  static std::vector<std::string> Xdotool(std::vector<std::string> arguments);

 private:
  std::unique_ptr<TempFolder> screenFolder;
  Process server;
  ScopedVariable display;
  ScopedVariable videoDriver{"SDL_VIDEODRIVER", std::nullopt};
  ScopedVariable audioDriver{"SDL_AUDIODRIVER", "dummy"};
};

}  // namespace sous
