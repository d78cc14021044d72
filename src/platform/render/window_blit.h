#pragma once

#include <memory>

#include <SDL_render.h>

#include "engine/core/math.h"

namespace sous {

/// Copies a target texture of the window's size to the window with the graphics library's own
/// blit. Software GL does that at about two thirds of the cost of drawing the texture as a picture,
/// and a kept frame is copied in every frame. Only SDL's OpenGL renderer has it; elsewhere `Copy`
/// answers false and the caller draws the texture.
class WindowBlit {
 public:
  explicit WindowBlit(SDL_Renderer& renderer);
  WindowBlit(const WindowBlit&) = delete;
  WindowBlit& operator=(const WindowBlit&) = delete;
  ~WindowBlit();

  /// Into the window, which must be the renderer's target; upright, as SDL draws the texture.
  bool Copy(SDL_Texture& texture, Vec2i size);
  /// Before the texture that was copied last is destroyed.
  void Forget();

 private:
  struct Gl;

  bool Attach(SDL_Texture& texture);
  /// For good: the blit is not to be had here.
  void GiveUp();

  SDL_Renderer& renderer;
  std::unique_ptr<Gl> gl;
  SDL_Texture* attached = nullptr;
  unsigned framebuffer = 0;
  /// Whether a blit from the attached texture has been seen to work.
  bool isProven = false;
};

}  // namespace sous
