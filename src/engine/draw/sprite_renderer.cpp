#include "engine/draw/sprite_renderer.h"

#include <glm/gtc/noise.hpp>

#include "engine/draw/camera.h"
#include "engine/draw/painter.h"

namespace sous {
namespace {

/// The dissolve is a mesh with coloured corners, so it needs no shader. In reference pixels.
constexpr float kMeshStep = 8;
constexpr float kNoiseScale = 1 / 30.0f;
/// How much of a point's burning time is up to the noise, the rest being up to its height.
constexpr float kRaggedness = 0.55f;
/// The share of the whole burn in which one point goes from untouched to gone.
constexpr float kEdgeWidth = 0.4f;
constexpr Color kEmber = Color::Hex(0xff7a1a);
constexpr Color kAsh = Color::Hex(0x2b1208);

Color BurnColor(Vec2 fraction, Vec2 size, float burn) {
  const float noise = glm::simplex(fraction * size * kNoiseScale) / 2 + 0.5f;
  const float catchesAt = std::lerp(fraction.y, noise, kRaggedness) * (1 - kEdgeWidth);
  const float stages = glm::clamp((burn - catchesAt) / kEdgeWidth, 0.0f, 1.0f) * 3;
  if (stages < 1) return Mix(kWhite, kEmber, stages);
  if (stages < 2) return Mix(kEmber, kAsh, stages - 1);
  return kAsh.WithAlpha(3 - stages);
}

}  // namespace

void SpriteRenderer::Paint(Painter& painter) {
  const Rect area = Rect::Around({}, sprite.Size() / kPixelsPerUnit);
  if (burn <= 0) {
    painter.Draw(sprite, area);
  } else if (burn < 1) {
    PaintBurning(painter, area);
  }
}

void SpriteRenderer::PaintBurning(Painter& painter, const Rect& area) const {
  const Vec2 cells = glm::ceil(sprite.Size() / kMeshStep);
  const auto shade = [this](Vec2 fraction) { return BurnColor(fraction, sprite.Size(), burn); };
  for (int y = 0; y < static_cast<int>(cells.y); ++y) {
    for (int x = 0; x < static_cast<int>(cells.x); ++x) {
      const Rect cell{Vec2(x, y) / cells, Vec2(x + 1, y + 1) / cells};
      painter.DrawShaded(
          sprite, {area.At(cell.min), area.At(cell.max)}, cell,
          {shade(cell.At({0, 1})), shade(cell.max), shade(cell.At({1, 0})), shade(cell.min)});
    }
  }
}

}  // namespace sous
