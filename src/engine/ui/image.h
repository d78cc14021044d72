#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace sous {

/// A picture in its node's rectangle. One with a slice border is always stretched by its middle.
class Image : public Graphic {
 public:
  enum class Mode {
    /// As large as fits without changing its shape.
    Fit,
    Stretch,
    Tile,
    /// No picture: the rectangle in the graphic's colour.
    Solid,
  };

  explicit Image(Sprite sprite = {}, Mode mode = Mode::Fit) : sprite(sprite), mode(mode) {}
  void Paint(Painter& painter) override;

  Sprite sprite;
  Mode mode;
  /// How much of the width is drawn, from the left. A sliced picture keeps both its ends.
  float fillAmount = 1;
  /// The size of a slice border or of a tile against the picture's own.
  float patternScale = 1;
  /// Shifts the tiles.
  Vec2 tileOffset{};
};

/// A solid layer with a window cut into it where the first active node of `windows` stands.
class UnmaskImage : public Graphic {
 public:
  /// `rim` is a sliced picture that is opaque at its edge and clear inside.
  explicit UnmaskImage(Sprite rim) : rim(rim) {}
  void Paint(Painter& painter) override;

  Sprite rim;
  std::vector<Ref<Node>> windows;
};

}  // namespace sous
