#pragma once

#include <array>
#include <optional>

#include "engine/draw/presentation.h"
#include "engine/draw/sprite.h"

namespace sous {

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// What a graphic draws with. Areas are in its node's space with y up, and every colour is
/// multiplied by the graphic's own.
class Painter {
 public:
  explicit Painter(DrawList& list) : list(list) {}

  void Begin(const Placement& newPlacement, Color color, Blend newBlend);
  /// The rectangle of the node that is being drawn.
  const Rect& NodeRect() const { return placement.rect; }

  void Fill(const Rect& area, Color color = kWhite);
  /// `source` is in fractions of the picture from its bottom left.
  void Draw(Sprite sprite, const Rect& area, const Rect& source = kWholePicture);
  /// With a colour for the top left, top right, bottom right and bottom left corner.
  void DrawShaded(Sprite sprite, const Rect& area, const Rect& source,
                  const std::array<Color, 4>& colors);
  /// The picture at its reference size around the origin of `local`.
  void DrawTransformed(Sprite sprite, const Transform& local, Color color = kWhite);
  /// Stretches only the middle. The border shrinks evenly when the area is too small for it.
  void DrawSliced(Sprite sprite, const Rect& area, float scale, bool withCenter = true);
  /// Repeats the picture from the middle of the area's top edge.
  void DrawTiled(Sprite sprite, const Rect& area, float scale, Vec2 offset);
  /// `local` maps units of the font size into the node's space.
  void DrawCharacter(const Font& font, char32_t character, const Transform& local, float outline,
                     Color color);

 private:
  void Emit(Sprite sprite, const Transform& toScreen, const Rect& area, const Rect& source,
            std::array<Color, 4> colors, float scale);

  DrawList& list;
  Placement placement;
  Color baseColor;
  Blend blend = Blend::Normal;
  std::optional<Rect> activeClip;
};

}  // namespace sous
