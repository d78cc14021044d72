/*
 * Draws a tagged label from a cached layout. The setters drop the cache, `GetLayout` builds it
 * again when it is missing or the node has changed size, and `Paint` draws from it. With a fit,
 * `OnLayout` first measures the text and resizes the node, and the cached layout is then set into
 * that new box.
 */
#include "engine/ui/text.h"

#include <utility>

#include "engine/device/device.h"
#include "engine/draw/painter.h"
#include "engine/scene/world.h"

namespace sous {
namespace {

/// Bold and italic are made from the one face; both in units of the font size.
constexpr float kBoldWeight = 0.025f;
constexpr float kItalicSlant = 0.2f;
/// The side of a box that follows its text.
constexpr float kUnbounded = 1e4f;

Transform GlyphTransform(const TextLayout::Placed& placed, Vec2 center) {
  Transform transform = MakeTransform(center + placed.position, 0, Vec2(placed.size));
  // Shears along the height: the baseline stays in place while the top leans to the side.
  if (placed.rich.italic) transform[1].x = kItalicSlant * placed.size;
  return transform;
}

float Weight(const TextLayout::Placed& placed) { return placed.rich.bold ? kBoldWeight : 0; }

}  // namespace

Text::Text(TextStyle style, std::string text) : style(style), text(std::move(text)) {}

void Text::SetText(std::string newText) {
  if (text == newText) return;
  text = std::move(newText);
  Invalidate();
}

void Text::SetStyle(TextStyle newStyle) {
  style = newStyle;
  Invalidate();
}

void Text::SetFit(Fit newFit) {
  fit = newFit;
  Invalidate();
}

const TextLayout& Text::GetLayout() {
  const Vec2 box = GetNode().Size();
  if (!layout || layoutBox != box) {
    layout = TextLayout::Set(ParseRichText(text), GetFont(), style, box);
    layoutBox = box;
  }
  return *layout;
}

void Text::Paint(Painter& painter) {
  const Font& font = GetFont();
  const Vec2 center = painter.NodeRect().Center();
  const auto& characters = GetLayout().placed;
  // All outlines go first, so that none cuts into the letter before it.
  for (const auto& placed : characters) {
    if (style.outline <= 0 || placed.rich.sprite) continue;
    // The bold weight is added here too, or the thicker letter drawn on top would eat into its
    // outline.
    painter.DrawCharacter(font, placed.rich.character, GlyphTransform(placed, center),
                          style.outline + Weight(placed), style.outlineColor);
  }
  for (const auto& placed : characters) {
    if (placed.rich.sprite) {
      // From the pen position to the picture's centre: half its side along, and half a capital's
      // height up. It is thus centred on the capitals, not on the baseline.
      const Vec2 middle = Vec2(TextLayout::kSpriteSize, font.CapHeight()) * placed.size / 2.0f;
      painter.Draw(placed.rich.sprite, Rect::Around(center + placed.position + middle,
                                                    Vec2(TextLayout::kSpriteSize * placed.size)));
    } else {
      painter.DrawCharacter(font, placed.rich.character, GlyphTransform(placed, center),
                            Weight(placed), placed.rich.color.value_or(style.color));
    }
  }
}

void Text::OnLayout() {
  // An empty `fittedSize` equals no size, so a changed text is measured again. Otherwise the pass
  // stops here until something else resizes the node.
  if (fit == Fit::None || fittedSize == GetNode().Size()) return;
  const int axis = fit == Fit::Width ? 0 : 1;
  Vec2 size = GetNode().Size();
  size[axis] = kUnbounded;
  // Only the fitted side is unbounded. With `Fit::Height` the node's width still decides where
  // lines wrap.
  size[axis] = TextLayout::Set(ParseRichText(text), GetFont(), style, size).extent[axis];
  // Keeps the size the node reports after the change, as that is what the next pass compares.
  fittedSize = GetNode().SetSize(size).Size();
}

void Text::Invalidate() {
  layout.reset();
  fittedSize.reset();
  if (fit != Fit::None) World::Current().InvalidateLayout();
}

const Font& Text::GetFont() const { return CurrentDevice().screen.GetFont(style.font); }

}  // namespace sous
