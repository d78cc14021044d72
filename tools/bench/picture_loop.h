#pragma once

#include <chrono>

#include <SDL_render.h>

#include "engine/core/math.h"
#include "platform/owned.h"
#include "platform/sdl.h"

namespace sous {

/// The least that a game in a window shows: one opaque picture over all of it, each frame, in
/// plain SDL on the display.
class PictureLoop {
 public:
  PictureLoop(Vec2i size, int framesPerSecond);

  /// Draws and presents frames at the rate for that long.
  void Run(std::chrono::steady_clock::duration time);

 private:
  int framesPerSecond;
  SdlSubsystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Owned<SDL_Texture, SDL_DestroyTexture> picture;
};

}  // namespace sous
