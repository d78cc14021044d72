/*
 * Builds the parts of a desktop machine, lends them to the engine as one `Device`, and feeds them
 * SDL's events. The `polled` list holds plain pointers to members, so a `Device` from `Parts` must
 * not outlive the `DesktopDevice` that gave it.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL_platform.h>

namespace sous {

DesktopDevice::DesktopDevice(const std::filesystem::path& assetFolder,
                             const std::filesystem::path& dataFolder)
    : assets(assetFolder),
      content(assetFolder),
      store(dataFolder, log, clock),
      screen(assets),
      sound(assets, log),
      analytics(dataFolder, clock) {}

Device DesktopDevice::Parts() {
  return {.screen = screen,
          .input = input,
          .sound = sound,
          .haptics = rumble,
          .store = store,
          .content = content,
          .clock = clock,
          .entropy = entropy,
          .http = http,
          .analytics = analytics,
          .advertising = ads,
          .remoteConfig = remoteConfig,
          .log = log,
          .polled = {&http, &ads, &sound},
          .operatingSystem = SDL_GetPlatform()};
}

bool DesktopDevice::PumpEvents() {
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The loop goes on after a quit, so that the queue is still emptied.
    if (event.type == SDL_QUIT) open = false;
    screen.Handle(event);
    // Both sizes are asked for again at each event, since the window may change size between two
    // of them.
    input.Handle(event, screen.WindowSize(), screen.Size());
    rumble.Handle(event);
  }
  return open;
}

}  // namespace sous
