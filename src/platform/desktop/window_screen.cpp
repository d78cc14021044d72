/*
 * Opens the desktop window with a fitting video driver, gives it an icon and a least size, and
 * passes draw lists and events on to its renderer.
 */
#include "platform/desktop/window_screen.h"

#include <string>

#include <SDL_stdinc.h>

namespace sous {
namespace {

constexpr Vec2i kSmallestWindow{180, 320};
constexpr const char* kIconPicture = "brand/icon";
constexpr int kIconPercent = 50;

/// Left to itself, SDL would settle for a driver that shows nothing.
std::string DesktopDrivers() {
  // An empty variable counts as unset.
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER"); chosen && *chosen) return chosen;
  // SDL tries the drivers in the order listed, so Wayland serves only when X11 fails.
  return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

void SetIcon(SDL_Window* window, Bitmap icon) {
  // The surface borrows the bitmap's pixels, so `icon` must outlive it. SDL makes its own copy for
  // the window.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.Data(), icon.Size().x, icon.Size().y, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
      icon.Pitch(), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

WindowScreen::WindowScreen(AssetLibrary& assets)
    : LibraryScreen(assets), window(DesktopDrivers(), std::nullopt, assets) {
  SDL_SetWindowMinimumSize(window.Get(), kSmallestWindow.x, kSmallestWindow.y);
  SetIcon(window.Get(), Bitmap::LoadPng(assets.PictureFile(kIconPicture, kIconPercent)));
}

void WindowScreen::Draw(const DrawList& list) {
  window.GetRenderer().Draw(list);
  window.GetRenderer().Present();
}

bool WindowScreen::IsMinimised() const {
  // A hidden window counts as minimised, so the main loop must call `Show` before it asks, or it
  // would suspend the app.
  return (SDL_GetWindowFlags(window.Get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void WindowScreen::Handle(const SDL_Event& event) { window.GetRenderer().Handle(event); }

}  // namespace sous
