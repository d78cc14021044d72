#pragma once

#include <SDL_events.h>

#include "platform/render/window.h"

namespace sous {

/// The game's window on the desktop.
class WindowScreen final : public LibraryScreen {
 public:
  /// Throws `FatalError` when there is no display.
  explicit WindowScreen(AssetLibrary& assets);

  Vec2 Size() const override { return window.GetRenderer().Size(); }
  void Draw(const DrawList& list) override;

  void Show() { SDL_ShowWindow(window.Get()); }
  bool IsMinimised() const;
  /// In the units of SDL's mouse positions, of which a high-DPI screen has fewer than of pixels.
  Vec2 WindowSize() const { return window.Size(); }
  void Handle(const SDL_Event& event);

 private:
  Window window;
};

}  // namespace sous
