/*
 * Breaks a text into lines and places its characters around the middle of a box. `TextLayout::Set`
 * tries the full size first and sets the whole text anew at smaller scales until it fits or the
 * smallest is reached. Each try uses a fresh `Typesetter`, which stacks lines downwards from zero
 * and centres the stack at the end.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <span>

namespace sous {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.95f;
/// A box made from the text's own extent must hold it despite rounding.
constexpr float kSlack = 0.01f;

using Run = std::span<const RichCharacter>;

class Typesetter {
 public:
  Typesetter(const Font& font, const TextStyle& style, Vec2 box, float shrink)
      : font(font), style(style), box(box), shrink(shrink) {}

  TextLayout Set(Run text) && {
    while (!text.empty()) {
      const std::size_t length = LineLength(text);
      SetLine(text.first(length));
      // The `min` covers the last line, which has no break after it. A line feed at the very end
      // adds no empty line.
      text = text.subspan(std::min(length + 1, text.size()));  // Past the space or line feed.
    }
    for (auto& placed : layout.placed) placed.position.y += layout.extent.y / 2;
    return std::move(layout);
  }

 private:
  float SizeOf(const RichCharacter& rich) const { return rich.size.value_or(style.size) * shrink; }

  float Advance(Run run, std::size_t index) const {
    const RichCharacter& rich = run[index];
    if (rich.sprite) return TextLayout::kSpriteSize * SizeOf(rich);
    // No kerning next to a picture or across a line's end.
    const bool kerned = index + 1 < run.size() && !run[index + 1].sprite;
    const float kerning = kerned ? font.Kerning(rich.character, run[index + 1].character) : 0;
    return (font.Advance(rich.character) + kerning) * SizeOf(rich);
  }

  float Width(Run run) const {
    float width = 0;
    for (std::size_t i = 0; i < run.size(); ++i) width += Advance(run, i);
    return width;
  }

  /// Up to a line feed, or to the last space before the box is full. A long word is not split.
  std::size_t LineLength(Run text) const {
    std::size_t fitting = 0;
    for (std::size_t end = 0;; ++end) {
      const bool lineEnds = end == text.size() || text[end].character == U'\n';
      // Without wrapping, spaces are no breaks and `fitting` stays 0, so lines end just at line
      // feeds.
      if (!lineEnds && !(style.wrap && text[end].character == U' ')) continue;
      // In a box 100 wide, take "aa bb cc" with widths of 40, 90 and 140 up to each break: the
      // third is too wide, so 5 is returned, the end of "bb". While `fitting` is 0 there is no
      // earlier break to return to.
      if (fitting > 0 && Width(text.first(end)) > box.x + kSlack) return fitting;
      if (lineEnds) return end;
      fitting = end;
    }
  }

  void SetLine(Run line) {
    // An empty line keeps the style's height. Others start at 0, so that a line of smaller
    // characters is lower.
    float size = line.empty() ? style.size * shrink : 0;
    for (const RichCharacter& rich : line) size = std::max(size, SizeOf(rich));
    const float width = Width(line);

    // Centres the capitals in the line: at size 100 and a cap height of 0.7 the line is 120 high
    // and its baseline 95 below the top, which leaves 25 above and below.
    Vec2 pen{-width / 2, -layout.extent.y - size * (kLineHeight + font.CapHeight()) / 2};
    if (style.align == TextAlign::Left) pen.x = -box.x / 2;
    if (style.align == TextAlign::Right) pen.x = box.x / 2 - width;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i].character != U' ') layout.placed.push_back({line[i], pen, SizeOf(line[i])});
      pen.x += Advance(line, i);
    }
    layout.extent = {std::max(layout.extent.x, width), layout.extent.y + size * kLineHeight};
  }

  const Font& font;
  const TextStyle& style;
  Vec2 box;
  float shrink;
  TextLayout layout;
};

}  // namespace

TextLayout TextLayout::Set(const std::vector<RichCharacter>& characters, const Font& font,
                           const TextStyle& style, Vec2 box) {
  // Capped at 1, so that a `minSize` above the size doesn't ask for growth.
  const float smallest = style.minSize > 0 ? std::min(style.minSize / style.size, 1.0f) : 1;
  float shrink = 1;
  while (true) {
    TextLayout layout = Typesetter(font, style, box, shrink).Set(characters);
    // A single line may be taller than its box: its leading is empty anyway.
    const bool fits =
        layout.extent.x <= box.x + kSlack && (!style.wrap || layout.extent.y <= box.y + kSlack);
    if (fits || shrink <= smallest) return layout;
    // For size 100 and `minSize` 90 the scales are 1, 0.95, 0.9025 and 0.9. The `max` makes the
    // last try land on the limit, where the loop ends.
    shrink = std::max(shrink * kShrinkStep, smallest);
  }
}

}  // namespace sous
