/*
 * Paints a sprite or a plain colour into a node's rectangle, and a solid layer with a hole over
 * another node. Image first settles the area, then cuts it to the fill amount, then picks the way
 * to draw.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/draw/painter.h"

namespace sous {

void Image::Paint(Painter& painter) {
  if (!sprite && mode != Mode::Solid) return;
  const bool sliced = sprite && sprite.GetPicture()->slice.Total() != Vec2(0);
  Rect area = painter.NodeRect();
  if (mode == Mode::Fit && !sliced) {
    // A 50 by 50 sprite in a 200 by 100 area has room for 4 and 2 times its size; the smaller
    // factor gives 100 by 100.
    const Vec2 room = area.Size() / sprite.Size();
    area = Rect::Around(area.Center(), sprite.Size() * std::min(room.x, room.y));
  }
  const Vec2 filled{std::clamp(fillAmount, 0.0f, 1.0f), 1};
  area.max = area.At(filled);

  if (mode == Mode::Solid) {
    painter.Fill(area);
  } else if (mode == Mode::Tile) {
    painter.DrawTiled(sprite, area, patternScale, tileOffset);
  } else if (sliced) {
    painter.DrawSliced(sprite, area, patternScale);
  } else {
    // The source is cut by the same fraction as the area, so the picture is uncovered and not
    // squeezed.
    painter.Draw(sprite, area, {{}, filled});
  }
}

void UnmaskImage::Paint(Painter& painter) {
  const Rect& whole = painter.NodeRect();
  const auto window = std::ranges::find_if(
      windows, [](const Ref<Node>& node) { return node && node->IsActiveInHierarchy(); });
  if (window == windows.end()) {
    painter.Fill(whole);
    return;
  }
  const Rect inWorld = Apply((*window)->LocalToWorld(), (*window)->LocalRect());
  const Transform toWorld = GetNode().LocalToWorld();
  const Rect hole{ApplyInverse(toWorld, inWorld.min), ApplyInverse(toWorld, inWorld.max)};
  // The bars below and above span the full width, and those beside the hole only its height, so
  // none overlap.
  painter.Fill({whole.min, {whole.max.x, hole.min.y}});
  painter.Fill({{whole.min.x, hole.max.y}, whole.max});
  painter.Fill({{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
  painter.Fill({{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}});
  painter.DrawSliced(rim, hole, 1, false);
}

}  // namespace sous
