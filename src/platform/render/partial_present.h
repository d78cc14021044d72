#pragma once

#include <memory>
#include <span>
#include <vector>

#include <SDL_render.h>
#include <SDL_video.h>

#include "engine/core/math.h"

namespace sous {

/// Shows the window only where a frame changed, where OpenGL draws in software through X.
///
/// There a swap of the buffers copies every pixel of the window, through the processor, in every
/// frame: a window's worth costs about as much as all else that an idle frame does. Instead the
/// areas that a frame changed are read back from the kept frame and put into the window as X
/// images. GL's own buffers of the window are left out: GL sizes them only when it looks, and no
/// one can ask it what size they have, so a copy out of them could reach beyond them after a
/// resize. An image has the frame's own size, and the server cuts it to the window, whatever size
/// that has by then. A graphics card swaps at little cost and in step with the display, so where
/// GL is accelerated the buffers are swapped as usual.
class PartialPresent {
 public:
  PartialPresent(SDL_Window& window, SDL_Renderer& renderer);
  PartialPresent(const PartialPresent&) = delete;
  PartialPresent& operator=(const PartialPresent&) = delete;
  ~PartialPresent();

  /// Whether frames are shown by their areas, rather than by a swap of the buffers.
  bool IsOn() const { return x != nullptr; }
  /// Puts the areas of the frame, a target texture of that size, into the window, and waits until
  /// the server has them.
  void Show(SDL_Texture& frame, Vec2i size, std::span<const Rect> areas);

 private:
  struct X;

  SDL_Renderer& renderer;
  std::unique_ptr<X> x;
  /// The pixels of one area at a time, kept from frame to frame.
  std::vector<Uint32> pixels;
};

}  // namespace sous
