#pragma once

#include <optional>
#include <string>

#include <SDL_video.h>

#include "platform/render/renderer.h"
#include "platform/sdl.h"

namespace sous {

/// SDL's video, one hidden window on it and the renderer that draws there.
class Window {
 public:
  /// `drivers` names SDL's video drivers to try, with commas between them. Without a size the
  /// window is as tall as suits the desktop. Throws `FatalError` when there is no display.
  Window(const std::string& drivers, std::optional<Vec2i> size, const AssetLibrary& assets);

  SDL_Window* Get() const { return window.get(); }
  Renderer& GetRenderer() { return renderer; }
  const Renderer& GetRenderer() const { return renderer; }
  /// In the units of SDL's mouse positions.
  Vec2i Size() const;

 private:
  SdlSubsystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Renderer renderer;
};

}  // namespace sous
