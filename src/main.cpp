#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "game/app/game.h"
#include "platform/assets/files.h"
#include "platform/desktop/main_loop.h"

int main() {
  using namespace sous;
  QuitOnSignals();
  try {
    DesktopDevice device(FindAssetFolder(), UserDataFolder());
    App app(device.Parts(), [] { SetUpGame({}); });
    RunMainLoop(device, app);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Sous Slide cannot run: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
