#pragma once

#include <SDL_render.h>

#include "engine/core/math.h"
#include "platform/owned.h"
#include "platform/sdl.h"

namespace sous {

/// Waits until OpenGL has finished the frame that was presented last. Throws when something else
/// draws.
void AwaitPixels();

/// The least that any such game does, in plain SDL: an opaque background and 200 blended quads of
/// the size of a board cell, off screen.
class BareLoop {
 public:
  explicit BareLoop(Vec2i size);

  /// Up to its last pixel.
  void DrawFrame();

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  Texture MakeTexture(Vec2i textureSize, SDL_BlendMode blend) const;

  Vec2i size;
  SdlSubsystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Texture background;
  Texture quad;
};

}  // namespace sous
