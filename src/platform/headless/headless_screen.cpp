/*
 * Keeps the last draw list, and makes an offscreen window only when pixels or the renderer are
 * asked for.
 */
#include "platform/headless/headless_screen.h"

#include <utility>

#include "platform/render/window.h"

namespace sous {

HeadlessScreen::HeadlessScreen(AssetLibrary& assets, Vec2i size)
    : LibraryScreen(assets), size(size) {}

HeadlessScreen::~HeadlessScreen() = default;

void HeadlessScreen::SetSize(Vec2i newSize) {
  // An offscreen window cannot change its size.
  if (std::exchange(size, newSize) != newSize) offscreen.reset();
}

Bitmap HeadlessScreen::Render() {
  GetRenderer().Draw(drawn);
  return GetRenderer().ReadPixels();
}

Renderer& HeadlessScreen::GetRenderer() {
  // After `SetSize` has dropped the window, the next call makes one of the new size here.
  if (!offscreen) offscreen = std::make_unique<Window>("offscreen", size, Assets());
  return offscreen->GetRenderer();
}

}  // namespace sous
