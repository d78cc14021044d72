/*
 * Shows one picture over a whole window again and again, as a measure of what mere presenting
 * costs. The constructor makes the picture once, and Run then only copies and presents it until
 * its time is up. Run can be called repeatedly on the same window, for instance first to warm up
 * and then to be measured.
 */
#include "bench/picture_loop.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "platform/assets/bitmap.h"

namespace sous {
namespace {

constexpr Pixel kPaint{200, 120, 60, 255};

SDL_Texture* MakePicture(SDL_Renderer& renderer, Vec2i size) {
  SDL_Texture* texture = Require(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                                 "no texture");
  const Bitmap bitmap(size, kPaint);
  // Copies the pixels into the texture, so the bitmap may go at the end of this function.
  SDL_UpdateTexture(texture, nullptr, bitmap.Data(), bitmap.Pitch());
  // Without blending each pixel is simply replaced, which keeps the loop's work small.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

}  // namespace

// The members are built in the order of their declaration, since each needs the one before: video,
// window, renderer, picture. They are destroyed in reverse.
PictureLoop::PictureLoop(Vec2i size, int framesPerSecond)
    : framesPerSecond(framesPerSecond),
      video(SDL_INIT_VIDEO),
      window(Require(SDL_CreateWindow("Picture loop", 0, 0, size.x, size.y, SDL_WINDOW_SHOWN),
                     "no window")),
      // As the game asks for it.
      renderer(
          Require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "no renderer")),
      picture(MakePicture(*renderer, size)) {}

void PictureLoop::Run(std::chrono::steady_clock::duration time) {
  using Steady = std::chrono::steady_clock;
  const Steady::duration period = std::chrono::seconds(1) / framesPerSecond;
  const Steady::time_point end = Steady::now() + time;
  // As the game's own loop, a late frame is not made up for with hurried ones.
  for (Steady::time_point due = Steady::now(); due < end;
       due = std::max(due + period, Steady::now())) {
    std::this_thread::sleep_until(due);
    // Takes the events off the queue and drops them; otherwise they would pile up during a run.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    }
    // Without rectangles, the whole picture fills the whole window.
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
  }
}

}  // namespace sous
