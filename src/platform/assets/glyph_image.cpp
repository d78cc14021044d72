#include "platform/assets/glyph_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sous {
namespace {

/// Alpha that may run below clear and above opaque. So narrow a type lets the loops be vectorised.
using Level = std::int16_t;

constexpr Level kOpaque = 255;

/// For each pixel of a square, how far inside the circle at its middle it lies.
std::vector<Level> RoundBrush(float radius, int reach) {
  std::vector<Level> brush;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const float inside = std::clamp(radius - glm::length(Vec2(x, y)), -1.0f, 1.0f);
      brush.push_back(static_cast<Level>(inside * kOpaque));
    }
  }
  return brush;
}

bool IsOnRim(const Bitmap& shape, int x, int y) {
  return shape.At(x, y).a > 0 && std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a,
                                           shape.At(x, y - 1).a, shape.At(x, y + 1).a}) < kOpaque;
}

}  // namespace

GlyphImage GlyphImage::Grown(float radius) const {
  if (radius <= 0) return *this;
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = (2 * reach) + 1;
  const std::vector<Level> brush = RoundBrush(radius, reach);
  const Vec2i size = bitmap.Size() + (2 * reach);

  std::vector<Level> levels(size.x * size.y);
  for (int y = 1; y < bitmap.Size().y - 1; ++y) {
    for (int x = 1; x < bitmap.Size().x - 1; ++x) {
      // How much of a pixel is covered tells how far the true edge lies from its middle.
      const Level covered = bitmap.At(x, y).a;
      Level& own = levels[((y + reach) * size.x) + x + reach];
      own = std::max(own, covered);
      if (!IsOnRim(bitmap, x, y)) continue;
      for (int row = 0; row < side; ++row) {
        Level* target = &levels[((y + row) * size.x) + x];
        const Level* stamp = &brush[row * side];
        for (int i = 0; i < side; ++i) target[i] = std::max<Level>(target[i], stamp[i] + covered);
      }
    }
  }

  GlyphImage grown{Bitmap(size, kClear), offset - reach};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    grown.bitmap.Data()[i].a = static_cast<std::uint8_t>(std::min(levels[i], kOpaque));
  }
  return grown;
}

}  // namespace sous
