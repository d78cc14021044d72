/*
 * Turns the drawing calls of graphics into quads, glyphs and clips in screen pixels, appended back
 * to front. Begin has to come first, since the placement, base colour and blend it sets apply to
 * what follows. The picture calls work out areas in node space and end in Emit, which drops what
 * lies outside the clip; characters take their own path with a rougher test.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>

namespace sous {
namespace {

// With y up, in the corner order that DrawQuad asks for, so the colours of DrawShaded line up by
// index.
constexpr std::array<Vec2, 4> kCorners{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};

std::array<Color, 4> Even(Color color) { return {color, color, color, color}; }

/// Units of the area for each reference pixel of the picture.
float ScaleOf(Sprite sprite, const Rect& area, const Rect& source) {
  // The more stretched axis decides: a 100 by 50 picture over 200 by 50 gives 2 and 1, so 2.
  const Vec2 scale = area.Size() / (sprite.Size() * source.Size());
  return std::max(scale.x, scale.y);
}

}  // namespace

void Painter::Begin(const Placement& newPlacement, Color color, Blend newBlend) {
  placement = newPlacement;
  baseColor = color;
  blend = newBlend;
  // A clip holds until the next one, so an entry is added only on a change. The first Begin finds
  // none active and adds one.
  if (activeClip != placement.clip) list.emplace_back(DrawClip{activeClip.emplace(placement.clip)});
}

void Painter::Fill(const Rect& area, Color color) {
  Emit({}, placement.toScreen, area, kWholePicture, Even(color), 1);
}

void Painter::Draw(Sprite sprite, const Rect& area, const Rect& source) {
  DrawShaded(sprite, area, source, Even(kWhite));
}

void Painter::DrawShaded(Sprite sprite, const Rect& area, const Rect& source,
                         const std::array<Color, 4>& colors) {
  if (sprite) Emit(sprite, placement.toScreen, area, source, colors, ScaleOf(sprite, area, source));
}

void Painter::DrawTransformed(Sprite sprite, const Transform& local, Color color) {
  Emit(sprite, placement.toScreen * local, Rect::Around({}, sprite.Size()), kWholePicture,
       Even(color), 1);
}

void Painter::DrawSliced(Sprite sprite, const Rect& area, float scale, bool withCenter) {
  if (!sprite || area.IsEmpty()) return;
  const Insets& slice = sprite.GetPicture()->slice;
  // Borders totalling 80 in an area 40 wide give 0.5, at which they just meet instead of
  // overlapping. The floor of 1 avoids dividing by zero without borders.
  const Vec2 room = area.Size() / glm::max(slice.Total(), Vec2(1));
  scale = std::min({scale, room.x, room.y});

  const Vec2 low{slice.left, slice.bottom};
  const Vec2 high{slice.right, slice.top};
  const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
  const std::array cuts{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !withCenter) continue;
      Emit(sprite, placement.toScreen, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
           {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, Even(kWhite), scale);
    }
  }
}

void Painter::DrawTiled(Sprite sprite, const Rect& area, float scale, Vec2 offset) {
  if (!sprite) return;
  const Vec2 tile = sprite.Size() * scale;
  const Vec2 origin = area.At({0.5f, 1}) + offset;
  // Tiles count from the origin: with no offset, an area 300 wide and tiles of 100 give -2 up to
  // 2, so four columns, the outer two cut to half.
  const Vec2i first = glm::floor((area.min - origin) / tile);
  const Vec2i last = glm::ceil((area.max - origin) / tile);
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      const Rect whole{origin + tile * Vec2(x, y), origin + tile * Vec2(x + 1, y + 1)};
      const Rect part = whole.Intersect(area);
      Emit(sprite, placement.toScreen, part,
           {(part.min - whole.min) / tile, (part.max - whole.min) / tile}, Even(kWhite), scale);
    }
  }
}

void Painter::DrawCharacter(const Font& font, char32_t character, const Transform& local,
                            float outline, Color color) {
  const Transform toScreen = placement.toScreen * local;
  // A roomy box around the pen stands in for the glyph's real shape, so characters out of view are
  // dropped without measuring them.
  const Rect reach = Apply(toScreen, Rect{{-1, -1}, {2, 2}});
  if (reach.Intersect(placement.clip).IsEmpty()) return;
  list.emplace_back(DrawGlyph{&font, character, toScreen, outline, color * baseColor});
}

void Painter::Emit(Sprite sprite, const Transform& toScreen, const Rect& area, const Rect& source,
                   std::array<Color, 4> colors, float scale) {
  if (area.IsEmpty() || Apply(toScreen, area).Intersect(placement.clip).IsEmpty()) return;
  // Sources come with y up but quads count from the top: 0 to 0.25 becomes 0.75 to 1.
  DrawQuad quad{.picture = sprite.GetPicture(),
                .source = {{source.min.x, 1 - source.max.y}, {source.max.x, 1 - source.min.y}},
                .density = scale * Magnification(toScreen),
                .blend = blend};
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    quad.corners[i] = Apply(toScreen, glm::mix(area.min, area.max, kCorners[i]));
    quad.colors[i] = colors[i] * baseColor;
  }
  list.emplace_back(quad);
}

}  // namespace sous
