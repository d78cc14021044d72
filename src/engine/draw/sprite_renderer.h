#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace sous {

/// A picture in the world, centred on its node at `kPixelsPerUnit`.
class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(Sprite sprite = {}) : sprite(sprite) {}
  void Paint(Painter& painter) override;

  Sprite sprite;
  /// From 0, whole, to 1, gone: a ragged glowing edge eats the picture from the bottom up.
  float burn = 0;

 private:
  void PaintBurning(Painter& painter, const Rect& area) const;
};

}  // namespace sous
