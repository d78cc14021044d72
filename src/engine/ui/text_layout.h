#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/rich_text.h"

namespace sous {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  /// The name of a font file.
  std::string_view font;
  float size = 0;
  Color color;
  /// In units of the font size, so that it shrinks with the text.
  float outline = 0;
  Color outlineColor = kBlack;
  TextAlign align = TextAlign::Center;
  /// Breaks lines between words to keep within the width.
  bool wrap = false;
  /// A text that does not fit shrinks, but not below this; 0 to keep the size.
  float minSize = 0;

  constexpr TextStyle Sized(float newSize) const {
    TextStyle changed = *this;
    changed.size = newSize;
    return changed;
  }

  constexpr TextStyle Colored(Color newColor) const {
    TextStyle changed = *this;
    changed.color = newColor;
    return changed;
  }

  constexpr TextStyle Aligned(TextAlign side) const {
    TextStyle changed = *this;
    changed.align = side;
    return changed;
  }

  constexpr TextStyle Wrapped() const {
    TextStyle changed = *this;
    changed.wrap = true;
    return changed;
  }
};

/// A text set into lines. Positions are pen positions on the baseline, measured from the middle
/// of the box.
struct TextLayout {
  /// An inline picture's side, in units of the font size.
  static constexpr float kSpriteSize = 1.15f;

  struct Placed {
    RichCharacter rich;
    Vec2 position;
    float size;
  };

  static TextLayout Set(const std::vector<RichCharacter>& characters, const Font& font,
                        const TextStyle& style, Vec2 box);

  std::vector<Placed> placed;
  /// Of all lines together; more than the box when even the smallest size does not fit.
  Vec2 extent{};
};

}  // namespace sous
