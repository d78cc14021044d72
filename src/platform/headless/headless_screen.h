#pragma once

#include <memory>

#include "platform/assets/asset_library.h"

namespace sous {

class Renderer;
class Window;

/// Keeps the frame it is given, and needs no video until that is to be turned into pixels.
class HeadlessScreen final : public LibraryScreen {
 public:
  HeadlessScreen(AssetLibrary& assets, Vec2i size);
  ~HeadlessScreen() override;

  Vec2 Size() const override { return size; }
  void Draw(const DrawList& list) override { drawn = list; }

  void SetSize(Vec2i newSize);
  const DrawList& LastDrawn() const { return drawn; }
  /// The last frame as a window would show it.
  Bitmap Render();
  /// It draws off screen. The first call takes a while.
  Renderer& GetRenderer();

 private:
  Vec2i size;
  DrawList drawn;
  std::unique_ptr<Window> offscreen;
};

}  // namespace sous
