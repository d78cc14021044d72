#pragma once

#include <span>

#include <SDL_render.h>

#include "engine/core/math.h"

namespace sous {

/// Shows the window only where a frame changed, where OpenGL draws in software through X.
///
/// There a swap of the buffers copies every pixel of the window, through the processor, in every
/// frame: a window's worth costs about as much as all else that an idle frame does. Instead the
/// back buffer is never swapped, so that it keeps what was drawn into it, and the rectangles of it
/// that a frame changed are copied to the window alone. A graphics card swaps at little cost and in
/// step with the display, so where GL is accelerated the buffers are swapped as usual.
class PartialPresent {
 public:
  explicit PartialPresent(SDL_Renderer& renderer);

  /// Whether frames are shown by their areas, rather than by a swap of the buffers.
  bool IsOn() const { return copy != nullptr; }
  /// Copies the areas of the back buffer, in its pixels with y down, to the window, while its
  /// contexts is current. False, and nothing copied, where the window is not of that size: GL
  /// sizes its buffers anew only at a swap, and a copy from beyond them would end the game.
  bool Show(std::span<const Rect> areas, Vec2i size) const;

 private:
  using Display = void;
  using Drawable = unsigned long;
  using GetDisplay = Display* (*)();
  using GetDrawable = Drawable (*)();
  using CopySubBuffer = void (*)(Display*, Drawable, int, int, int, int);
  using QueryDrawable = void (*)(Display*, Drawable, int, unsigned*);

  SDL_Renderer& renderer;
  GetDisplay getDisplay = nullptr;
  GetDrawable getDrawable = nullptr;
  QueryDrawable queryDrawable = nullptr;
  CopySubBuffer copy = nullptr;
};

}  // namespace sous
