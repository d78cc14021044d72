#include "platform/render/software_quads.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sous {
namespace {

/// The renderer measures twice a triangle's area on a grid of half pixels: eight units a pixel.
constexpr double kAreaUnitsPerPixel = 8;
constexpr double kLargestProduct = std::numeric_limits<int>::max();
/// Corners are cut to whole pixels there, which can make a cut triangle a little larger; a share
/// of the budget is left for that.
constexpr double kRoundingSpare = 2;

bool SameColor(SDL_Color one, SDL_Color other) {
  return one.r == other.r && one.g == other.g && one.b == other.b && one.a == other.a;
}

}  // namespace

bool IsCopiedInSoftware(const std::array<Vec2, 4>& corners,
                        const std::array<SDL_Color, 4>& colors) {
  const auto [topLeft, topRight, bottomRight, bottomLeft] = corners;
  const bool isUpright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y &&
                         topLeft.x == bottomLeft.x && topRight.x == bottomRight.x;
  const bool runsDownRight = topLeft.x <= bottomRight.x && topLeft.y <= bottomRight.y;
  return isUpright && runsDownRight &&
         std::ranges::all_of(colors, [&](SDL_Color color) { return SameColor(color, colors[0]); });
}

int SoftwareCuts(const std::array<Vec2, 4>& corners, Vec2 farthestTexel) {
  // Twice the quad's area, by the shoelace formula; each of its two triangles has at most this.
  double doubledArea = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    doubledArea += (double{from.x} * to.y) - (double{to.x} * from.y);
  }
  const double texel = std::max({double{farthestTexel.x}, double{farthestTexel.y}, 1.0});
  // Cut into n by n, no triangle holds more than a 1 / n² share of the quad.
  const double product = std::abs(doubledArea) / 2 * kAreaUnitsPerPixel * texel;
  return std::max(
      1, static_cast<int>(std::ceil(std::sqrt(product * kRoundingSpare / kLargestProduct))));
}

}  // namespace sous
