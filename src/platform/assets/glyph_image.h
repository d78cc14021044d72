#pragma once

#include "platform/assets/bitmap.h"

namespace sous {

/// A white character whose shape is in the alpha, with a clear pixel around it.
struct GlyphImage {
  static constexpr Pixel kClear{255, 255, 255, 0};

  /// With all that lies within `radius` pixels of the shape: round at its corners, and without the
  /// holes that stroking its contours would leave in the eye of an "e".
  GlyphImage Grown(float radius) const;

  Bitmap bitmap;
  /// From the pen to the top left corner, in pixels with y down.
  Vec2i offset{};
};

}  // namespace sous
