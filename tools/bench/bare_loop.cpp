/*
 * Draws a fixed picture with plain SDL calls, a background and 200 blended quads, in a hidden
 * window of the offscreen video driver. The constructor sets up video, window, renderer and
 * textures, which DrawFrame then reuses for each frame. A frame ends only when OpenGL has finished
 * it, so its measured time includes the drawing itself.
 */
#include "bench/bare_loop.h"

#include <SDL.h>

#include "platform/assets/bitmap.h"

namespace sous {
namespace {

constexpr Vec2i kQuadGrid{10, 20};
constexpr int kQuadSide = 52;
// The alpha of 200 gives the quads something to blend; the background has the same paint but is
// copied without blending.
constexpr Pixel kPaint{200, 120, 60, 200};

SdlSubsystem StartOffscreenVideo() {
  // The override priority wins over a driver named in the environment. The hint must be set before
  // the video subsystem starts, which is when the driver is chosen.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return SdlSubsystem(SDL_INIT_VIDEO);
}

}  // namespace

void AwaitPixels() {
  Require(SDL_GL_GetCurrentContext(), "the frame was not drawn by OpenGL");
  // Blocks until all OpenGL commands issued so far are complete; presenting alone may return
  // earlier. The function is looked up at run time and needs the current context checked above.
  reinterpret_cast<void (*)()>(Require(SDL_GL_GetProcAddress("glFinish"), "no glFinish"))();
}

// Members are initialised in the order of their declaration, and MakeTexture uses the renderer, so
// the textures must be declared after it.
BareLoop::BareLoop(Vec2i size)
    : size(size),
      video(StartOffscreenVideo()),
      window(Require(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN), "no window")),
      renderer(Require(SDL_CreateRenderer(window.get(), -1, 0), "no renderer")),
      background(MakeTexture(size, SDL_BLENDMODE_NONE)),
      quad(MakeTexture(Vec2i(kQuadSide), SDL_BLENDMODE_BLEND)) {}

void BareLoop::DrawFrame() {
  SDL_RenderClear(renderer.get());
  SDL_RenderCopy(renderer.get(), background.get(), nullptr, nullptr);
  for (int y = 0; y < kQuadGrid.y; ++y) {
    for (int x = 0; x < kQuadGrid.x; ++x) {
      // Spreads the quads evenly from edge to edge. With a width of 1080, x = 1 gives 1028 * 1 / 9
      // = 114, and x = 9 gives 1028, where the quad touches the right edge. Multiplying before
      // dividing keeps the rounding from adding up.
      const Vec2i corner = (size - kQuadSide) * Vec2i(x, y) / (kQuadGrid - 1);
      const SDL_Rect place{corner.x, corner.y, kQuadSide, kQuadSide};
      SDL_RenderCopy(renderer.get(), quad.get(), nullptr, &place);
    }
  }
  SDL_RenderPresent(renderer.get());
  AwaitPixels();
}

BareLoop::Texture BareLoop::MakeTexture(Vec2i textureSize, SDL_BlendMode blend) const {
  Texture texture(Require(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, textureSize.x, textureSize.y),
                          "no texture"));
  const Bitmap bitmap(textureSize, kPaint);
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.Data(), bitmap.Pitch());
  SDL_SetTextureBlendMode(texture.get(), blend);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace sous
