#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace sous {

/// Lives as long as the screen that found it.
struct Picture {
  std::string name;
  /// In reference pixels, whatever sizes it was baked at.
  Vec2 size{};
  /// The border that keeps its size when the picture is stretched; all zero for none.
  Insets slice;
};

/// Lives as long as the screen that found it. Measures are in units of the font size.
class Font {
 public:
  virtual ~Font() = default;
  /// The height of a capital letter, by which a line is centred.
  virtual float CapHeight() const = 0;
  virtual float Advance(char32_t character) const = 0;
  virtual float Kerning(char32_t left, char32_t right) const = 0;
};

enum class Blend { Normal, Additive };

struct DrawQuad {
  /// None for plain colour.
  const Picture* picture = nullptr;
  /// In screen pixels: the top left, top right, bottom right and bottom left of the picture.
  std::array<Vec2, 4> corners{};
  std::array<Color, 4> colors{};
  /// The part of the picture, in fractions from its top left.
  Rect source{{0, 0}, {1, 1}};
  /// Screen pixels for each reference pixel of the picture: how sharp a copy is needed.
  float density = 1;
  Blend blend = Blend::Normal;

  bool operator==(const DrawQuad&) const = default;
};

struct DrawGlyph {
  const Font* font = nullptr;
  char32_t character = 0;
  /// To screen pixels from units of the font size, with y up and the pen at the origin.
  Transform transform{1};
  /// How far the shape is grown on all sides, in units of the font size.
  float outline = 0;
  Color color;

  bool operator==(const DrawGlyph&) const = default;
};

/// Confines all that follows, up to the next one, to a rectangle of screen pixels.
struct DrawClip {
  Rect area;
};

/// One frame, back to front.
using DrawList = std::vector<std::variant<DrawQuad, DrawGlyph, DrawClip>>;

class Screen {
 public:
  virtual ~Screen() = default;
  /// In pixels; never zero.
  virtual Vec2 Size() const = 0;
  /// By its path under `art/` without the ending; none when there is no such picture.
  virtual const Picture* FindPicture(std::string_view name) const = 0;
  /// By its file name under `fonts/` without the ending. Throws `FatalError` when it is unusable.
  virtual const Font& GetFont(std::string_view name) = 0;
  virtual void Draw(const DrawList& list) = 0;
};

}  // namespace sous
