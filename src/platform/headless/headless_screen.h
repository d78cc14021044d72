#pragma once

#include "platform/assets/asset_library.h"

namespace sous {

/// Keeps the frame it is given, and needs no video until that is to be turned into pixels.
class HeadlessScreen final : public LibraryScreen {
 public:
  HeadlessScreen(AssetLibrary& assets, Vec2i size) : LibraryScreen(assets), size(size) {}

  Vec2 Size() const override { return size; }
  void Draw(const DrawList& list) override { drawn = list; }

  void SetSize(Vec2i newSize) { size = newSize; }
  const DrawList& LastDrawn() const { return drawn; }

 private:
  Vec2i size;
  DrawList drawn;
};

}  // namespace sous
