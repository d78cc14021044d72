#pragma once

#include <memory>
#include <span>
#include <vector>

#include <SDL_render.h>
#include <SDL_video.h>

#include "engine/core/math.h"

namespace sous {

/// Whether SDL draws through its OpenGL renderer, rather than another or OpenGL ES.
bool DrawsThroughOpenGl(SDL_Renderer& renderer);

/// A function of the graphics library or of its window system, as SDL finds it; null without it.
template <class Function>
Function GlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Copies pixels out of target textures with the graphics library's own blit, where SDL draws
/// through OpenGL. Software GL copies the kept frame to the window so at about two thirds of the
/// cost of drawing it as a picture, and a rectangle between two textures of one size as rows of
/// memory, a fraction of it. Elsewhere each copy answers false and the caller draws it.
class GlBlit {
 public:
  explicit GlBlit(SDL_Renderer& renderer);
  GlBlit(const GlBlit&) = delete;
  GlBlit& operator=(const GlBlit&) = delete;
  ~GlBlit();

  /// The areas of a texture of the window's size, in whole pixels, to the same places in the
  /// window, which must be the renderer's target; upright, as SDL draws the texture.
  bool ToWindow(SDL_Texture& texture, Vec2i size, std::span<const Rect> areas);
  /// The area, in whole pixels, from one texture to the same place in another of its size.
  bool Between(SDL_Texture& from, SDL_Texture& to, const Rect& area);
  /// Before a texture that was copied from or into is destroyed.
  void Forget();

 private:
  struct Gl;
  /// A framebuffer that shows a texture to the blit.
  struct Attached {
    SDL_Texture* texture;
    unsigned framebuffer;
  };

  /// Zero where the texture cannot be shown to the blit, and then the blit is given up.
  unsigned FramebufferOf(SDL_Texture& texture);
  /// Whether the blit has been seen to work, or has now; gives it up otherwise.
  bool Proves();
  /// For good: the blit is not to be had here.
  void GiveUp();

  SDL_Renderer& renderer;
  std::unique_ptr<Gl> gl;
  std::vector<Attached> attached;
  /// Whether a blit has been seen to work.
  bool isProven = false;
};

}  // namespace sous
