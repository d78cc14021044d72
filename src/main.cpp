/*
 * Reads the command line, then builds the desktop device and the app on it and runs the main loop.
 * A standard exception on the way ends as one line on stderr and a failing exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "engine/core/command_line.h"
#include "game/app/game.h"
#include "platform/assets/files.h"
#include "platform/desktop/main_loop.h"

namespace {

constexpr sous::Usage kUsage{
    .program = "sous-slide",
    .words = "",
    .about =
        "Plays Sous Slide in a window. It keeps the player's progress in\n"
        "$XDG_DATA_HOME/sous-slide, or without that variable in ~/.local/share/sous-slide."};

/// The game takes no options.
void ReadNoWords(std::span<const std::string_view> words) {
  if (!words.empty()) sous::RefuseWord(words.front());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace sous;
  ReadCommandLine(argc, argv, kUsage, ReadNoWords);
  QuitOnSignals();
  try {
    DesktopDevice device(FindAssetFolder(), UserDataFolder());
    // Declared after the device, so it is destroyed first, while the device whose parts it was
    // given still exists.
    App app(device.Parts(), [] { SetUpGame({}); });
    RunMainLoop(device, app);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Sous Slide cannot run: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
