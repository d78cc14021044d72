#include "platform/render/window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "engine/draw/camera.h"

namespace sous {
namespace {

constexpr const char* kWindowTitle = "Sous Slide";
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr Vec2i kAspect{9, 16};
constexpr const char* kX11 = "x11";

SdlSubsystem StartVideo(const std::string& drivers) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  // SDL's defaults suit a full-screen game, not a window among others.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SdlSubsystem(SDL_INIT_VIDEO);
}

Vec2i SizeForDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kReferenceSize / 2.0f;
  const Vec2 room = glm::min(Vec2(desktop.w, desktop.h) * kShareOfDesktop, kReferenceSize);
  const Vec2i fits = Vec2i(room) / kAspect;
  return kAspect * std::max(std::min(fits.x, fits.y), 1);
}

SDL_Window* OpenWindow(const SdlSubsystem& video, std::optional<Vec2i> wanted) {
  if (!video.IsRunning()) ThrowSdlError("there is no display to open a window on");
  // Left to itself, SDL shows what its software renderer drew through GL, whose buffers keep the
  // size they had until it next looks, so a window resized as it is shown gets a frame that is cut
  // and shifted. X's own images are cut to the window as it is.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == kX11) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const Vec2i size = wanted ? *wanted : SizeForDesktop();
  return Require(
      SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "the window cannot be opened");
}

}  // namespace

Window::Window(const std::string& drivers, std::optional<Vec2i> size, const AssetLibrary& assets)
    : video(StartVideo(drivers)), window(OpenWindow(video, size)), renderer(*window, assets) {}

Vec2i Window::Size() const {
  Vec2i size{};
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

}  // namespace sous
